// Readable failure messages for Qt's strings.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <ostream>

// Lets GoogleTest print Qt values in failed comparisons, as quoted text, a list joined into one
// quoted string, or a colour's name.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '"' << texts.join(QStringLiteral(", ")).toStdString() << '"';
}

inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name().toStdString();
}
