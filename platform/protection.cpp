// Per-user protection of secrets with libsodium's secret box and a key file of the user's.
#include "platform/protection.h"

#include <fcntl.h>
#include <pwd.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/program.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

// Marks a stored value as protected; everything after it is Base64 of nonce and sealed box.
constexpr std::string_view kPrefix = "protected1:";
// The secret is padded to a multiple of this before sealing, so the stored value does not tell
// its length.
constexpr std::size_t kPadBlock = 32;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    return {};
}

// A key lying with the program's files would travel with the settings it protects.
bool BelowProgramFolder(const fs::path& path) {
    std::error_code error;
    fs::path folder = fs::weakly_canonical(ProgramFolder(), error);
    if (error || folder.empty()) return false;
    fs::path place = fs::weakly_canonical(path, error);
    if (error) return true;
    auto [inFolder, inPlace] =
        std::mismatch(folder.begin(), folder.end(), place.begin(), place.end());
    return inFolder == folder.end();
}

enum class KeyState { Read, Missing, Damaged, Unusable };

// Reads the key: a regular file of this user's holding exactly one key. A key that others could
// read is closed to them again.
KeyState ReadKey(const fs::path& path, Key& key) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno == ENOENT ? KeyState::Missing : KeyState::Unusable;
    struct stat info {};
    KeyState state = KeyState::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        state = KeyState::Unusable;
    } else if (info.st_size != static_cast<off_t>(key.size())) {
        state = KeyState::Damaged;
    } else {
        if ((info.st_mode & 077) != 0) ::fchmod(fd, 0600);
        std::size_t done = 0;
        while (done < key.size()) {
            ssize_t got = ::read(fd, key.data() + done, key.size() - done);
            if (got <= 0) {
                if (got < 0 && errno == EINTR) continue;
                state = KeyState::Damaged;
                break;
            }
            done += static_cast<std::size_t>(got);
        }
    }
    ::close(fd);
    return state;
}

// Writes a fresh key. Made under a name of its own first, so no reader ever sees half a key; a
// key that another copy of the program made meanwhile is kept unless `replace` is set.
bool WriteNewKey(const fs::path& path, bool replace) {
    std::error_code error;
    fs::path folder = path.parent_path();
    fs::create_directories(folder, error);
    if (error) return false;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);

    Key key;
    randombytes_buf(key.data(), key.size());
    fs::path temporary = folder / (path.filename().string() + "." + std::to_string(::getpid()) +
                                   "." + std::to_string(randombytes_uniform(1000000)));
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        sodium_memzero(key.data(), key.size());
        return false;
    }
    bool written =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    sodium_memzero(key.data(), key.size());
    bool placed = false;
    if (written) {
        if (replace) {
            placed = ::rename(temporary.c_str(), path.c_str()) == 0;
        } else {
            placed = ::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST;
        }
    }
    ::unlink(temporary.c_str());
    return placed;
}

// The user's key, made when there is none yet (or only a damaged one) and `create` is set.
bool ObtainKey(Key& key, bool create) {
    if (!SodiumReady()) return false;
    fs::path path = ProtectionKeyPath();
    if (path.empty() || BelowProgramFolder(path)) return false;
    KeyState state = ReadKey(path, key);
    if (state == KeyState::Read) return true;
    if (!create || state == KeyState::Unusable) return false;
    if (!WriteNewKey(path, state == KeyState::Damaged)) return false;
    return ReadKey(path, key) == KeyState::Read;
}

}  // namespace

fs::path ProtectionKeyPath() {
    fs::path config;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        config = xdg;
    } else {
        fs::path home = HomeFolder();
        if (home.empty()) return {};
        config = home / ".config";
    }
    return config / rt::ToLower(ProductName()) / "protection.key";
}

bool IsProtectedText(std::string_view text) {
    return text.substr(0, kPrefix.size()) == kPrefix;
}

std::optional<std::string> ProtectText(std::string_view text) {
    Key key;
    if (!ObtainKey(key, true)) return std::nullopt;

    std::vector<unsigned char> padded(text.begin(), text.end());
    padded.resize(text.size() + kPadBlock);
    std::size_t paddedLength = 0;
    if (sodium_pad(&paddedLength, padded.data(), text.size(), kPadBlock, padded.size()) != 0) {
        sodium_memzero(key.data(), key.size());
        sodium_memzero(padded.data(), padded.size());
        return std::nullopt;
    }

    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                      paddedLength);
    unsigned char* nonce = sealed.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, padded.data(), paddedLength, nonce,
                          key.data());
    sodium_memzero(key.data(), key.size());
    sodium_memzero(padded.data(), padded.size());

    std::string encoded(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL),
                        '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), sealed.data(), sealed.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    encoded.resize(encoded.find('\0'));
    return std::string(kPrefix) + encoded;
}

std::optional<std::string> UnprotectText(std::string_view text) {
    if (!IsProtectedText(text) || !SodiumReady()) return std::nullopt;
    std::string_view encoded = text.substr(kPrefix.size());
    // The prefix alone holds nothing to open (and an empty buffer must not reach the decoder).
    if (encoded.empty()) return std::nullopt;

    std::vector<unsigned char> sealed(encoded.size());
    std::size_t sealedLength = 0;
    const char* end = nullptr;
    if (sodium_base642bin(sealed.data(), sealed.size(), encoded.data(), encoded.size(), nullptr,
                          &sealedLength, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != encoded.data() + encoded.size() ||
        sealedLength <= crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;

    Key key;
    if (!ObtainKey(key, false)) return std::nullopt;
    std::size_t paddedLength =
        sealedLength - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
    std::vector<unsigned char> padded(paddedLength);
    int opened = crypto_secretbox_open_easy(
        padded.data(), sealed.data() + crypto_secretbox_NONCEBYTES,
        sealedLength - crypto_secretbox_NONCEBYTES, sealed.data(), key.data());
    sodium_memzero(key.data(), key.size());
    std::size_t length = 0;
    if (opened != 0 || sodium_unpad(&length, padded.data(), paddedLength, kPadBlock) != 0) {
        sodium_memzero(padded.data(), padded.size());
        return std::nullopt;
    }
    std::string result(padded.begin(), padded.begin() + static_cast<long>(length));
    sodium_memzero(padded.data(), padded.size());
    return result;
}

}  // namespace pf
