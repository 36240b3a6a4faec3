// Time to open the help window on the worst shapes of help file that are still shown, at the size limits.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "frontend/qt/file_path.h"
#include "frontend/qt/help_viewer.h"

namespace {

constexpr std::size_t formatted_limit = 8 * 1024;  // the largest help still formatted as Markdown
constexpr std::size_t file_limit = 256 * 1024;

// The unit repeated up to size bytes: shapes whose formatting or layout cost grows fastest.
std::string repeated(std::string_view head, std::string_view unit, std::size_t size)
{
    std::string text(head);
    while (text.size() + unit.size() <= size)
        text += unit;
    return text;
}

void open_help(benchmark::State& state, const std::string& bytes)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("tavscr.hlp");
    std::ofstream(tavscr::to_path(path), std::ios::binary) << bytes;
    for (auto _ : state) {
        tavscr::HelpViewer help;
        help.win_help(nullptr, path, tavscr::HelpViewer::Command::index);
        QApplication::processEvents();  // the first layout and paint
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void register_cases()
{
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"formatted/code spans in one paragraph", repeated("", "`a` ", formatted_limit)},
        {"formatted/one table", repeated("|a|b|\n|-|-|\n", "|x|y|\n", formatted_limit)},
        {"formatted/one list", repeated("", "- a\n", formatted_limit)},
        {"formatted/one paragraph of short lines", repeated("", "some words\n", formatted_limit)},
        {"formatted/the shipped help's kind of text", repeated("", "タボリンは画面の中を動き回ります。\n\n", formatted_limit)},
        {"plain/one word", repeated("", "<b>", file_limit)},
        {"plain/short lines", repeated("", "some words\n", file_limit)},
        {"plain/japanese paragraphs", repeated("", "タボリンは画面の中を動き回ります。\n\n", file_limit)},
    };
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, open_help, c.bytes)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));  // "raise() not supported"
    benchmark::Initialize(&argc, argv);
    register_cases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
