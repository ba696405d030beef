// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/potential.h"

#include <QCoreApplication>

namespace kv {

Face potentialFace(int period, int dayInCycle, Face previous)
{
    const int v = dayInCycle;
    const int h = period / 2; // the zero crossing after the peak
    const int q = h / 2;      // the peak
    const int s = h + q;      // the trough

    // Rules overlap at their edges (day 16 of 23 is both sad and angry); the
    // later rule decides, so they are tested in this order without stopping.
    Face face = previous;
    if ((h <= v && v <= h + 1) || v == 0 || v == period)
        face = Neutral;
    if (q <= v && v <= q + 1)
        face = Laughing;
    if ((0 < v && v < q) || (q + 1 < v && v < h))
        face = Smiling;
    if ((h + 2 <= v && v <= s) || (s + 1 < v && v < period))
        face = Sad;
    if (s <= v && v <= s + 1)
        face = Angry;
    return face;
}

QString faceWord(Face face)
{
    static const char* const words[] = {"",
                                        QT_TRANSLATE_NOOP("Face", "смех"),
                                        QT_TRANSLATE_NOOP("Face", "улыбка"),
                                        QT_TRANSLATE_NOOP("Face", "спокойствие"),
                                        QT_TRANSLATE_NOOP("Face", "грусть"),
                                        QT_TRANSLATE_NOOP("Face", "гнев")};
    return face > NoFace && face <= Angry ? QCoreApplication::translate("Face", words[face])
                                          : QString();
}

} // namespace kv
