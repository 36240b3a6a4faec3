// The manual page names the options of the usage's tables and no others, states for each setting's
// option the limits that the README's settings table gives its key and the dialog's own range, and
// is dated by the release it documents.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <string>
#include <utility>

#include "core/dialog/form3_rows.h"
#include "core/settings/setting_overrides.h"
#include "core/settings/settings_file.h"
#include "program/linux/launch_options.h"

namespace tavscr {
namespace {

QString read_text(const char* path)
{
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The meaning column of the row that names the key, as in "| `max_n` | ... (at most 50) | 010 |"; the
// colour rows name the first channel's key and then `_g`, `_b`.
QString readme_meaning(const QString& readme, const QString& key)
{
    const QString channel_row = key.left(key.size() - 1) + QStringLiteral("r`, `_g`, `_b`");
    for (const QString& line : readme.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() == 5 && (cells[1].trimmed() == QLatin1Char('`') + key + QLatin1Char('`') ||
                                  cells[1].trimmed() == QLatin1Char('`') + channel_row))
            return cells[2];
    }
    ADD_FAILURE() << "the README's settings table has no row for " << key.toStdString();
    return {};
}

// The paragraph below the option's tag line, up to the next tag or section.
QString manual_paragraph(const QString& manual, const QString& key)
{
    const QString option = QStringLiteral("\\-\\-") + QString(key).replace(QLatin1Char('_'), QStringLiteral("\\-"));
    QString paragraph;
    bool inside = false;
    for (const QString& line : manual.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral(".TP")) || line.startsWith(QStringLiteral(".SH")))
            inside = false;
        else if (inside)
            paragraph += line + QLatin1Char(' ');
        else if (line.startsWith(QStringLiteral(".BI ")) && line.contains(option + QLatin1Char(' ')))
            inside = true;
    }
    EXPECT_FALSE(paragraph.isEmpty()) << "the manual page does not describe " << option.toStdString();
    return paragraph;
}

// "at most 50", "0 stops" and a range, "0..256" in the README and "0 to 256" in the manual page.
QSet<QString> limits(const QString& text, const QString& range_pattern)
{
    QSet<QString> found;
    const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("at most \\d+")),
        QRegularExpression(QStringLiteral("\\b\\d+ stops")),
        QRegularExpression(range_pattern),
    };
    for (const QRegularExpression& pattern : patterns)
        for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
            found << (match.lastCapturedIndex() == 2 ? match.captured(1) + " to " + match.captured(2)
                                                     : match.captured());
    return found;
}

std::string listed(const QSet<QString>& set)
{
    QStringList items = set.values();
    items.sort();
    return items.join(QStringLiteral("; ")).toStdString();
}

TEST(ManualPage, EachOptionHasTheLimitsOfTheReadmesSettingsTable)
{
    const QString readme = read_text(TAVSCR_README);
    const QString manual = read_text(TAVSCR_MANUAL_PAGE);
    for (const SettingKey& key : setting_keys) {
        const QString name = QString::fromLatin1(key.name.data(), static_cast<int>(key.name.size()));
        SCOPED_TRACE(key.name);
        const QString paragraph = manual_paragraph(manual, name);
        const QString dialog_range = QStringLiteral("the dialog offers (\\d+) to (\\d+)");
        QString without_dialog = paragraph;
        without_dialog.remove(QRegularExpression(dialog_range));
        EXPECT_EQ(listed(limits(without_dialog, QStringLiteral("\\b(\\d+) to (\\d+)\\b"))),
                  listed(limits(readme_meaning(readme, name), QStringLiteral("\\b(\\d+)\\.\\.(\\d+)\\b"))))
            << paragraph.toStdString();

        const auto row = std::find_if(numeric_rows.begin(), numeric_rows.end(),
                                      [&](const NumericRow& r) { return r.setting == key.member; });
        if (row == numeric_rows.end())
            continue;
        const QRegularExpressionMatch offered = QRegularExpression(dialog_range).match(paragraph);
        EXPECT_EQ(offered.captured(1).toStdString(), std::to_string(row->minimum)) << paragraph.toStdString();
        EXPECT_EQ(offered.captured(2).toStdString(), std::to_string(row->maximum)) << paragraph.toStdString();
    }
}

// Every spelling that a tag line of MODES or OPTIONS gives: "--name", a one-letter "-h" and "/p";
// an option's one-dash long spelling ("-root") is the same option.
QSet<QString> tagged_options(const QString& manual)
{
    QSet<QString> found;
    const QRegularExpression spelling(QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|-[a-z]\\b|/[a-z]\\b)"));
    QString section;
    bool tag_line = false;
    for (const QString& line : manual.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral(".SH ")))
            section = line.mid(4);
        const bool is_tag = std::exchange(tag_line, line == QStringLiteral(".TP"));
        if (!is_tag || (section != QStringLiteral("MODES") && section != QStringLiteral("OPTIONS")))
            continue;
        const QString text = QString(line).replace(QStringLiteral("\\-"), QStringLiteral("-"));
        for (const QRegularExpressionMatch& match : spelling.globalMatch(text))
            found << match.captured();
    }
    return found;
}

QString from_view(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(ManualPage, NamesEveryOptionOfTheUsagesTablesAndNoOther)
{
    QSet<QString> expected{QStringLiteral("/c")};
    for (const LaunchOption& option : launch_options) {
        expected << QStringLiteral("--") + from_view(option.name);
        if (!option.short_name.empty())
            expected << QStringLiteral("-") + from_view(option.short_name);
        if (!option.slash_name.empty())
            expected << from_view(option.slash_name);
    }
    for (const SettingKey& key : setting_keys)
        expected << QStringLiteral("--") + QString::fromStdString(option_name(key));

    const QSet<QString> tagged = tagged_options(read_text(TAVSCR_MANUAL_PAGE));
    EXPECT_EQ(listed(expected - tagged), "") << "options the manual page does not describe";
    EXPECT_EQ(listed(tagged - expected), "") << "options the program does not know";
}

// The page's date and version are the release's, as the Debian changelog's latest entry and the
// AppStream data give them.
TEST(ManualPage, IsDatedByTheReleaseItDocuments)
{
    const QString changelog = read_text(TAVSCR_CHANGELOG);
    const QRegularExpressionMatch entry =
        QRegularExpression(QStringLiteral("^tavscr \\(([^)]+)\\).*?\\n -- [^\\n]*>  ([^\\n]+)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(changelog);
    ASSERT_TRUE(entry.hasMatch()) << "no latest entry in the changelog";
    const QString version = entry.captured(1);
    const QDateTime released = QDateTime::fromString(entry.captured(2), Qt::RFC2822Date);
    ASSERT_TRUE(released.isValid()) << entry.captured(2).toStdString();
    const QString date = released.date().toString(Qt::ISODate);

    const QString title = read_text(TAVSCR_MANUAL_PAGE).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(title.toStdString(),
              QStringLiteral(".TH TAVSCR 6 \"%1\" \"tavscr %2\" \"Games Manual\"").arg(date, version).toStdString());
    EXPECT_TRUE(read_text(TAVSCR_METAINFO)
                    .contains(QStringLiteral("<release version=\"%1\" date=\"%2\"/>").arg(version, date)))
        << "the AppStream data's latest release is not " << version.toStdString() << " of " << date.toStdString();
}

}  // namespace
}  // namespace tavscr
