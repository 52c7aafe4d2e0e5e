#pragma once

#include "ui/NormalPage.h"

#include <QStringList>
#include <QUrl>
#include <optional>

// Where a new avatar comes from: the gallery, the camera, or nothing. The host answers with
// "uploadImageSuccess", which the lobby uploads. On the desktop the gallery is a file chooser:
// the chosen picture is cut to a square, scaled and posted as that same answer.
class PhotoSelect : public NormalPage {
public:
    // What the host is asked for: a picture of tWidth x tHeight, cut to cWidth x cHeight, of at
    // most maxSize bytes.
    static constexpr int tWidth = 600;
    static constexpr int tHeight = 600;
    static constexpr int cWidth = 128;
    static constexpr int cHeight = 128;
    static constexpr int maxSize = 38400;

    explicit PhotoSelect(engine::Node node);

    static QStringList elementPaths();

    void onGalleryClick();
    void onCameraClick();
    // A picture file chosen on the desktop: posts it as the host's answer and closes the page.
    // False (and a message) when the file is not a picture that can be read.
    bool onFileChosen(const QUrl& file);
    // The picture as the avatar upload carries it: "data:image/jpeg;base64,...", square,
    // cWidth x cHeight, at most maxSize bytes; none for a file that is not a readable picture.
    static std::optional<QString> avatarData(const QString& path);

private:
    // The desktop's file chooser, made on first use; none when it cannot be made.
    QObject* fileChooser();

    QObject* _chooser = nullptr;
};
