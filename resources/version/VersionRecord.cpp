/*
 * Serialises a version resource as nested, length-prefixed blocks in one growing byte array.
 * BuildVersionRecord opens the root with the fixed numbers as its value, then writes the text
 * table and the translation inside it, closing inner blocks before outer ones. BlockWriter pads
 * and fills in the lengths, and remembers if one was too large, which is reported only when the
 * bytes are fetched. ParseVersionNumber stands apart and supplies the numbers from text.
 */
#include "VersionRecord.h"

#include <QList>

#include <algorithm>

#include "WinVer.h"

namespace sferandi::version {
namespace {

using platform::DWORD;

constexpr std::uint16_t kBinaryType = 0;
constexpr std::uint16_t kTextType = 1;
constexpr qsizetype kLongestBlock = 0xFFFF;

// Low byte first whatever the machine's own order: 0x0410 becomes 10 04.
void AppendWord(QByteArray& bytes, std::uint16_t word) {
    bytes.append(static_cast<char>(word & 0xFF));
    bytes.append(static_cast<char>(word >> 8));
}

void AppendDoubleWord(QByteArray& bytes, DWORD word) {
    AppendWord(bytes, platform::LOWORD(word));
    AppendWord(bytes, platform::HIWORD(word));
}

// UTF-16LE with its terminator.
QByteArray Utf16(const QString& text) {
    QByteArray bytes;
    for (const QChar unit : text) AppendWord(bytes, unit.unicode());
    AppendWord(bytes, 0);
    return bytes;
}

// Appends blocks to the record. A block is opened with its name and value,
// children are appended while it is open, and closing it writes its length.
class BlockWriter {
public:
    // Returns an offset, not a pointer, because later appends may move the bytes. The caller
    // passes valueLength because its unit differs: UTF-16 units for text, bytes for binary values.
    qsizetype Open(const QString& name, std::uint16_t type, const QByteArray& value,
                   std::uint16_t valueLength) {
        // Padding goes in before a block, so it counts towards the enclosing block's length but
        // not towards the preceding sibling's.
        Align();
        const qsizetype begin = bytes_.size();
        AppendWord(bytes_, 0);  // the length, written on closing
        AppendWord(bytes_, valueLength);
        AppendWord(bytes_, type);
        bytes_.append(Utf16(name));
        if (!value.isEmpty()) {
            // The root's header of 6 bytes and its name of 32 end at 38, so its value starts at
            // 40.
            Align();
            bytes_.append(value);
        }
        return begin;
    }

    // The length runs to the present end of the bytes, so a block must be closed after its last
    // child and before its next sibling is opened.
    void Close(qsizetype begin) {
        const qsizetype length = bytes_.size() - begin;
        // Two bytes cannot hold such a length. The flag stays set, and Bytes() then withholds the
        // whole record.
        if (length > kLongestBlock) tooLong_ = true;
        bytes_[begin] = static_cast<char>(length & 0xFF);
        bytes_[begin + 1] = static_cast<char>((length >> 8) & 0xFF);
    }

    void Leaf(const QString& name, std::uint16_t type, const QByteArray& value,
              std::uint16_t valueLength) {
        Close(Open(name, type, value, valueLength));
    }

    std::optional<QByteArray> Bytes() const {
        if (tooLong_) return std::nullopt;
        return bytes_;
    }

private:
    void Align() {
        while (bytes_.size() % 4 != 0) bytes_.append('\0');
    }

    QByteArray bytes_;
    bool tooLong_ = false;
};

// Thirteen double words, 52 bytes, in the order of VS_FIXEDFILEINFO. The zeros are the file flags,
// the subtype and the two halves of the date.
QByteArray FixedFileInfo(const VersionResource& resource) {
    QByteArray bytes;
    for (const DWORD word :
         {platform::VS_FFI_SIGNATURE, platform::VS_FFI_STRUCVERSION,
          resource.fileVersion.MostSignificant(), resource.fileVersion.LeastSignificant(),
          resource.productVersion.MostSignificant(), resource.productVersion.LeastSignificant(),
          platform::VS_FFI_FILEFLAGSMASK, DWORD{0}, platform::VOS__WINDOWS32, platform::VFT_APP,
          DWORD{0}, DWORD{0}, DWORD{0}})
        AppendDoubleWord(bytes, word);
    return bytes;
}

}  // namespace

std::optional<VersionNumber> ParseVersionNumber(QStringView text) {
    // Empty parts are kept, so "1..2.3" has four parts and is refused below for the empty one.
    const auto parts = text.split(u'.');
    if (parts.size() != 4) return std::nullopt;
    VersionNumber number;
    for (std::size_t i = 0; i < number.parts.size(); ++i) {
        const QStringView part = parts[static_cast<qsizetype>(i)];
        bool ok = false;
        const uint value = part.toUInt(&ok);
        // Holds each part to bare digits, whatever else toUInt would take. The test for emptiness
        // is needed because all_of is true of an empty range.
        const bool digitsOnly = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        if (!ok || !digitsOnly || value > 0xFFFF) return std::nullopt;
        number.parts[i] = static_cast<std::uint16_t>(value);
    }
    return number;
}

std::optional<QByteArray> BuildVersionRecord(const VersionResource& resource) {
    BlockWriter writer;
    const QByteArray fixed = FixedFileInfo(resource);
    const qsizetype root = writer.Open(QStringLiteral("VS_VERSION_INFO"), kBinaryType, fixed,
                                       static_cast<std::uint16_t>(fixed.size()));

    const qsizetype stringFileInfo = writer.Open(QStringLiteral("StringFileInfo"), kTextType, {}, 0);
    // Language 0x0410 and code page 1252, which is 0x04E4, give "041004E4".
    const QString tableName = QStringLiteral("%1%2")
                                  .arg(resource.language, 4, 16, QLatin1Char('0'))
                                  .arg(resource.codePage, 4, 16, QLatin1Char('0'))
                                  .toUpper();
    const qsizetype table = writer.Open(tableName, kTextType, {}, 0);
    for (const auto& [key, value] : resource.strings) {
        // Keeps the length plus terminator below within 16 bits: at most 65534 + 1.
        if (value.size() >= kLongestBlock) return std::nullopt;
        writer.Leaf(key, kTextType, Utf16(value), static_cast<std::uint16_t>(value.size() + 1));
    }
    writer.Close(table);
    writer.Close(stringFileInfo);

    const qsizetype varFileInfo = writer.Open(QStringLiteral("VarFileInfo"), kTextType, {}, 0);
    QByteArray translation;
    AppendWord(translation, resource.language);
    AppendWord(translation, resource.codePage);
    // This value is binary, so its length is 4 bytes, not 2 words.
    writer.Leaf(QStringLiteral("Translation"), kBinaryType, translation,
                static_cast<std::uint16_t>(translation.size()));
    writer.Close(varFileInfo);

    writer.Close(root);
    return writer.Bytes();
}

}  // namespace sferandi::version
