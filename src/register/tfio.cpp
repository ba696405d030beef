// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/tfio.h"

namespace kv {

// Steps over at most FioMaxLength code points, advancing end by two UTF-16 units for a surrogate
// pair and one otherwise; 20 characters outside the basic plane fill 40 units and come back whole.
QString cutFio(const QString& name)
{
    qsizetype end = 0;
    for (int chars = 0; chars < FioMaxLength && end < name.size(); ++chars) {
        // A lone surrogate, or a high one in the last unit, counts as one character by itself.
        const bool pair = name.at(end).isHighSurrogate() && end + 1 < name.size() &&
                          name.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return end == name.size() ? name : name.left(end);
}

QString blankControls(const QString& name)
{
    QString result = name;
    for (QChar& c : result) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return result;
}

} // namespace kv
