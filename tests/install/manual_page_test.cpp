// The manual page states for each option the limits that the README's settings table gives its key,
// and the dialog's own range.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <string>

#include "settings/settings_file.h"
#include "dialog/form3_rows.h"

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

}  // namespace
}  // namespace tavscr
