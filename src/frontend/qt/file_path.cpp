// File paths between the standard library and Qt; any bytes a name holds survive both ways.
#include "frontend/qt/file_path.h"

#include <QByteArrayView>

namespace tavscr {

#ifndef _WIN32
namespace {

// A byte that is no part of valid UTF-8 travels as a lone low surrogate (U+DC80..U+DCFF), which
// valid UTF-8 never decodes to, so the way back is unambiguous. Qt's own file-name decoding
// replaces such bytes, and a folder named in an old 8-bit encoding would lose its name.
constexpr char16_t escaped_byte = 0xDC00;

// Only a lone low surrogate: the low half of a pair (a character beyond U+FFFF) may fall in the same range.
bool is_escaped_byte(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return unit >= escaped_byte + 0x80 && unit <= escaped_byte + 0xFF && (i == 0 || !text[i - 1].isHighSurrogate());
}

// The length of the valid UTF-8 character at the start of bytes; 0 when there is none.
qsizetype character_length(QByteArrayView bytes)
{
    for (qsizetype length = 1; length <= 4 && length <= bytes.size(); ++length)
        if (bytes.first(length).isValidUtf8())
            return length;
    return 0;
}

}  // namespace
#endif

QString to_qstring(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    const QByteArrayView bytes(path.native());
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = character_length(bytes.sliced(i));
        if (length == 0) {
            text += QChar(char16_t(escaped_byte + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            text += QString::fromUtf8(bytes.sliced(i, length));
            i += length;
        }
    }
    return text;
#endif
}

std::filesystem::path to_path(const QString& path)
{
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    std::string bytes;
    qsizetype run = 0;  // start of the characters not yet encoded
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !is_escaped_byte(path, i))
            continue;
        bytes += QStringView(path).sliced(run, i - run).toUtf8().toStdString();
        if (i < path.size())
            bytes += static_cast<char>(path[i].unicode() - escaped_byte);
        run = i + 1;
    }
    return std::filesystem::path(bytes);
#endif
}

}  // namespace tavscr
