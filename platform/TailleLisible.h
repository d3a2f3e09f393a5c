#pragma once

#include <QString>

// A size as a message gives it: whole megabytes from one megabyte on, else kilobytes,
// rounded up so that a size just past a bound never reads as the bound.
inline QString TailleLisible(qint64 octets)
{
    constexpr qint64 kMo = 1024 * 1024;
    if (octets >= kMo)
        return QStringLiteral("%1 Mo").arg((octets + kMo - 1) / kMo);
    return QStringLiteral("%1 ko").arg((octets + 1023) / 1024);
}
