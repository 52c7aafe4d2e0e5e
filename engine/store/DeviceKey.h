#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace engine {

// The 32-byte secret that protects credentials at rest, kept in a file readable only by the user.
// The file is read (or created) on first use; seal/open use libsodium's secretbox with a fresh
// random nonce for every value.
class DeviceKey {
public:
    using LogSink = std::function<void(const QString&)>;

    DeviceKey(QString keyPath, LogSink log);
    ~DeviceKey();
    DeviceKey(const DeviceKey&) = delete;
    DeviceKey& operator=(const DeviceKey&) = delete;

    // Text form "sb1:" + base64(nonce || ciphertext), or none when no key is available.
    std::optional<QString> seal(const QString& plain);
    // The plain text, or none when the value is damaged or was sealed with another key.
    std::optional<QString> open(const QString& sealed);

    static bool isSealed(const QString& value);

private:
    bool ensureKey();
    bool readKey();
    bool createKey();

    QString _path;
    LogSink _log;
    std::array<unsigned char, 32> _key {};
    bool _loaded = false;
    bool _failed = false;
};

} // namespace engine
