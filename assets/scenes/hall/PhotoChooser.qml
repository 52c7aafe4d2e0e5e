import QtQuick
import QtQuick.Dialogs

// The desktop's picture file chooser. Made only when the player first asks for the gallery, so
// the dialogs module is not loaded with the lobby.
FileDialog {
    nameFilters: ["Pictures (*.png *.jpg *.jpeg *.bmp *.webp)"]
}
