/*
 * Works through QString so that lowercasing covers non-ASCII letters; tabs and line breaks stay.
 */
#include "core/util/TextClean.h"

#include <QString>

std::string lowerWithoutSpaces(const std::string& text)
{
    QString out = QString::fromStdString(text).toLower();
    out.remove(u' ');
    return out.toStdString();
}
