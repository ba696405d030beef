// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QString>

namespace kv {

// The five faces of the potential indicators, in the order of their icons.
enum Face : int { NoFace = 0, Laughing = 1, Smiling = 2, Neutral = 3, Sad = 4, Angry = 5 };

// The face for a day in cycle under an integer indicator period; a day that
// matches no rule keeps the face shown before.
Face potentialFace(int period, int dayInCycle, Face previous);

// The word for a face in the current language («смех», «гнев»…); empty for NoFace.
QString faceWord(Face face);

} // namespace kv
