/*
 * Turns text into sealed text and back with a secret key held in a file. seal() and open() both go
 * through ensureKey(), which on first need reads the key file or creates it and remembers the
 * outcome for the life of the object. Creating the key is arranged so that a crash or a second
 * process cannot leave a partial key or replace an existing one. Failures come back as an empty
 * optional, and trouble with the key itself is also logged.
 */
#include "engine/store/DeviceKey.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

const QLatin1String sealPrefix("sb1:");

// Reads the global errno, so it has to be called before another system call can change it.
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// write() may take less than asked: if it accepts 20 of 32 bytes, the loop continues with the
// remaining 12. A call interrupted by a signal is repeated.
bool writeAll(int fd, const unsigned char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Syncing a file does not make its new name in the folder durable; that takes a sync of the
// folder. Without it a power loss could drop the key file while values sealed with it remain.
// Failure is ignored, as the key is already usable.
void syncFolder(const QString& file)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(file).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

DeviceKey::DeviceKey(QString keyPath, LogSink log)
    : _path(std::move(keyPath))
    , _log(std::move(log))
{
}

DeviceKey::~DeviceKey()
{
    // Unlike a plain memset on a dying object, sodium_memzero is not optimised away.
    sodium_memzero(_key.data(), _key.size());
}

// Looks at the prefix alone; whether the rest decodes and belongs to this key shows in open().
bool DeviceKey::isSealed(const QString& value)
{
    return value.startsWith(sealPrefix);
}

// Makes one attempt per object. A failure is remembered, so later calls return false at once and
// the log gets no repeats.
bool DeviceKey::ensureKey()
{
    if (_loaded)
        return true;
    if (_failed)
        return false;
    // Must come before the other libsodium calls. It returns 1 when the library was already
    // initialised, so just a negative result is a failure.
    if (sodium_init() < 0) {
        _log(QStringLiteral("store: libsodium could not be initialised; protected values are "
                            "unavailable"));
        _failed = true;
        return false;
    }
    // If another process creates the file between this check and the link in createKey(), the link
    // fails and that key is read instead.
    _loaded = QFileInfo::exists(_path) ? readKey() : createKey();
    _failed = !_loaded;
    return _loaded;
}

bool DeviceKey::readKey()
{
    const QByteArray path = QFile::encodeName(_path);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        _log(QStringLiteral("store: device key %1 cannot be read (%2); protected values are "
                            "unavailable")
                 .arg(_path, errnoText()));
        return false;
    }
    struct stat st { };
    // A file of another length cannot be a whole key, so it is refused before reading.
    bool ok = ::fstat(fd, &st) == 0 && st.st_size == static_cast<off_t>(_key.size());
    if (ok) {
        size_t got = 0;
        while (got < _key.size()) {
            const ssize_t n = ::read(fd, _key.data() + got, _key.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        ok = got == _key.size();
    }
    ::close(fd);
    if (!ok) {
        // Never replaced: values sealed with the real key would be lost for good.
        _log(QStringLiteral("store: device key %1 is damaged; protected values are unavailable")
                 .arg(_path));
        // Clears what a partial read may have left in the buffer.
        sodium_memzero(_key.data(), _key.size());
    }
    return ok;
}

bool DeviceKey::createKey()
{
    // Written under a private temporary name and linked into place, so that the key file either
    // does not exist or holds the whole key, and a key made at the same moment is never replaced.
    unsigned char suffix[8];
    randombytes_buf(suffix, sizeof suffix);
    const QString tmpName = _path + QStringLiteral(".tmp-")
        + QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(suffix), sizeof suffix).toHex());
    const QByteArray tmp = QFile::encodeName(tmpName);
    const QByteArray path = QFile::encodeName(_path);

    // O_EXCL makes the call fail if the temporary name already exists, so an existing file is
    // never written to.
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        _log(QStringLiteral("store: device key %1 cannot be created (%2); protected values are "
                            "unavailable")
                 .arg(_path, errnoText()));
        return false;
    }
    randombytes_buf(_key.data(), _key.size());
    // The mode given to open() is reduced by the umask; fchmod sets it exactly. The fsync comes
    // before the link, so the final name never refers to contents that have not reached the disk.
    const bool written
        = ::fchmod(fd, 0600) == 0 && writeAll(fd, _key.data(), _key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        _log(QStringLiteral("store: device key %1 cannot be written (%2); protected values are "
                            "unavailable")
                 .arg(_path, errnoText()));
        ::unlink(tmp.constData());
        sodium_memzero(_key.data(), _key.size());
        return false;
    }
    // link() fails when the target exists, where rename() would replace it and make values sealed
    // with the other key unreadable.
    const bool linked = ::link(tmp.constData(), path.constData()) == 0;
    // Saved because the unlink below can overwrite errno.
    const int linkError = errno;
    ::unlink(tmp.constData());
    if (!linked) {
        sodium_memzero(_key.data(), _key.size());
        // Another process stored its key first; both must use the same one, so the key made here
        // is discarded.
        if (linkError == EEXIST)
            return readKey();
        errno = linkError;
        _log(QStringLiteral("store: device key %1 cannot be stored (%2); protected values are "
                            "unavailable")
                 .arg(_path, errnoText()));
        return false;
    }
    syncFolder(_path);
    return true;
}

std::optional<QString> DeviceKey::seal(const QString& plain)
{
    if (!ensureKey())
        return std::nullopt;
    const QByteArray message = plain.toUtf8();
    // The box is laid out as nonce (24 bytes), tag (16) and ciphertext, as long as the message. A
    // message of 5 bytes makes 45 bytes, 60 base64 characters and 64 with the prefix.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(),
        Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
        reinterpret_cast<const unsigned char*>(message.constData()),
        static_cast<unsigned long long>(message.size()), nonce, _key.data());
    return sealPrefix + QString::fromLatin1(box.toBase64());
}

std::optional<QString> DeviceKey::open(const QString& sealed)
{
    // The prefix is tested first, so a value that was never sealed does not cause a key file to be
    // read or created.
    if (!isSealed(sealed) || !ensureKey())
        return std::nullopt;
    // Strict decoding: a foreign character makes the value invalid instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(
        sealed.mid(sealPrefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Shorter input would make the size of the plain buffer negative. Exactly 40 bytes is valid
    // and stands for an empty message.
    if (!decoded || decoded.decoded.size() < overhead)
        return std::nullopt;
    const QByteArray& box = decoded.decoded;
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    QByteArray plain(box.size() - overhead, Qt::Uninitialized);
    // The length passed includes the tag but not the nonce. A non-zero result means the tag does
    // not match, through a changed value or a different key, and the buffer is dropped.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
            nonce + crypto_secretbox_NONCEBYTES,
            static_cast<unsigned long long>(box.size() - crypto_secretbox_NONCEBYTES), nonce,
            _key.data())
        != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace engine
