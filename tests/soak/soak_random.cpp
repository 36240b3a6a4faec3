// Seeded numbers and texts for the soak, weighted towards the values where faults hide.
#include "soak/soak_random.h"

#include <limits>
#include <string_view>

namespace tavscr::soak {
namespace {

using Limits = std::numeric_limits<std::int16_t>;

// The ends of the type, of the tables (rows 0..50, slots 0..100), of the scroll bars
// (1..30, 1..100, 1..200, 0..256) and of the two-level colour split at 128.
constexpr std::int16_t edges[] = {Limits::min(), Limits::min() + 1, -257, -256, -101, -51, -2, -1, 0, 1, 2,
                                  29, 30, 31, 49, 50, 51, 99, 100, 101, 127, 128, 199, 200, 201, 255, 256,
                                  257, 1000, Limits::max() - 1, Limits::max()};

constexpr std::u16string_view digits = u"0123456789";
constexpr std::u16string_view signs = u"+-";

// Everything else a field may be given, one pool per kind of trouble.
constexpr std::u16string_view garbage_pools[] = {
    u" \u3000+-.,eExX",                         // blanks, signs, a fraction, exponent and hex marks
    u"abcXYZ!?#%&*()[]{};:'\"/\\|~^`@$_=<>",  // letters and punctuation
    u"０１２３４５６７８９－＋",                 // full-width forms, which count as digits
    u"٠١٢٣٤٥٦٧٨٩۰۱۲²³¹½ⅣⅫ①⑩",           // other scripts' digits and number forms
    u"タボリンの動作環境ﾀﾎﾞﾘﾝ\u0301\u200B\u00AD\uFEFF",  // Japanese, half-width, combining, unseen
};

// Characters beyond the 16-bit plane, which a key event cannot carry alone.
constexpr std::u16string_view astral[] = {u"𝟏𝟐𝟑", u"😀", u"𠮷", u"𝟗𝟗𝟗𝟗𝟗𝟗"};

void append_from(QString& text, std::u16string_view pool, int count, SoakRandom& random)
{
    for (int i = 0; i < count; ++i)
        text.append(QChar(random.pick(pool)));
}

}  // namespace

int SoakRandom::between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(engine);
}

bool SoakRandom::chance(double probability)
{
    return std::bernoulli_distribution(probability)(engine);
}

std::int16_t SoakRandom::any_int16()
{
    if (chance(0.4))
        return pick(edges);
    if (chance(0.3))
        return static_cast<std::int16_t>(between(-3, 260));
    return static_cast<std::int16_t>(between(Limits::min(), Limits::max()));
}

QString SoakRandom::typed_text()
{
    QString text;
    switch (between(0, 3)) {
    case 0:  // a number the field takes, of either sign
        if (chance(0.1))
            text.append(u'+');
        text.append(QString::number(any_int16()));
        break;
    case 1:  // far beyond the 16-bit range
        if (chance(0.3))
            append_from(text, signs, 1, *this);
        append_from(text, digits, between(6, 40), *this);
        break;
    case 2:  // digits with garbage in between
        for (int run = between(1, 4); run > 0; --run) {
            append_from(text, digits, between(0, 3), *this);
            append_from(text, pick(garbage_pools), between(0, 2), *this);
        }
        break;
    default:  // no digit at all, or nothing
        append_from(text, pick(garbage_pools), between(0, 8), *this);
        break;
    }
    return text;
}

QString SoakRandom::committed_text()
{
    QString text = typed_text();
    if (chance(0.3))
    {
        const std::u16string_view extra = pick(astral);
        text.insert(between(0, static_cast<int>(text.size())),
                    QString::fromUtf16(extra.data(), static_cast<qsizetype>(extra.size())));
    }
    return text;
}

}  // namespace tavscr::soak
