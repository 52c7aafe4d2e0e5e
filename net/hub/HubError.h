#pragma once

#include <QString>
#include <stdexcept>

namespace hub {

// Every failure of a hub operation (start, invoke, send) is thrown as a HubError; what() holds
// the UTF-8 form of message().
class HubError : public std::runtime_error {
public:
    explicit HubError(const QString& message)
        : std::runtime_error(message.toStdString())
        , _message(message)
    {
    }

    const QString& message() const { return _message; }

private:
    QString _message;
};

} // namespace hub
