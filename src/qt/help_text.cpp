// Reading and checking the help file: size, encoding and characters, before anything renders it.
#include "qt/help_text.h"

#include <QDir>
#include <QStringDecoder>

#include <algorithm>
#include <cstddef>

#include "posix/regular_file.h"
#include "qt/file_path.h"

namespace tavscr {
namespace {

// The help is a few kilobytes. Larger files are refused, and above the second limit the text is
// shown without formatting, since Markdown pieces cost time in proportion to their paragraph.
constexpr std::size_t max_help_bytes = 256 * 1024;
constexpr std::size_t max_markdown_bytes = 8 * 1024;

QString message(const QString& help_path, const char* text)
{
    return QString::fromUtf8(text).arg(QDir::toNativeSeparators(help_path));
}

// In one pass, so that a "%2" in the path stays as it is.
QString message(const QString& help_path, const char* text, const QString& detail)
{
    return QString::fromUtf8(text).arg(QDir::toNativeSeparators(help_path), detail);
}

// Control characters other than line ends and tabs make text layout very slow, and no help has them.
bool has_control_characters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t';
    });
}

}  // namespace

HelpText read_help_text(const QString& help_path)
{
    const RegularFile file = read_regular_file(to_path(help_path), max_help_bytes);
    switch (file.status) {
    case RegularFile::Status::read:
        break;
    case RegularFile::Status::missing:
        return {HelpText::Form::plain, message(help_path, "ヘルプファイル %1 が見つかりません。")};
    case RegularFile::Status::not_regular:
        return {HelpText::Form::plain, message(help_path, "ヘルプファイル %1 は通常のファイルではないため、開きません。")};
    case RegularFile::Status::too_large:
        return {HelpText::Form::plain,
                message(help_path, "ヘルプファイル %1 は大きすぎるため表示できません（256 KiB まで）。")};
    case RegularFile::Status::failed:
        return {HelpText::Form::plain, message(help_path, "ヘルプファイル %1 を開けません。\n%2",
                                               QString::fromStdString(file.reason()))};
    }

    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(QByteArrayView(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())));
    if (decode.hasError())
        return {HelpText::Form::plain,
                message(help_path, "ヘルプファイル %1 は UTF-8 のテキストではないため表示できません。")};
    if (has_control_characters(text))
        return {HelpText::Form::plain,
                message(help_path, "ヘルプファイル %1 には文字でないバイトが含まれているため表示できません。")};
    return {file.bytes.size() <= max_markdown_bytes ? HelpText::Form::markdown : HelpText::Form::plain, text};
}

}  // namespace tavscr
