// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform cannot shape windows (nor pass on size hints) and says
// so at every step of an opening animation; masks are tested as regions. While
// it lives, this drops those warnings and passes every other message on.
class MaskWarningFilter {
public:
    // Filters that live at once (two windows side by side) share one handler.
    MaskWarningFilter()
    {
        if (s_living++ == 0)
            s_previous = qInstallMessageHandler(&MaskWarningFilter::handle);
    }
    ~MaskWarningFilter()
    {
        if (--s_living == 0)
            qInstallMessageHandler(s_previous);
    }
    MaskWarningFilter(const MaskWarningFilter&) = delete;
    MaskWarningFilter& operator=(const MaskWarningFilter&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (!text.startsWith(QStringLiteral("This plugin does not support")))
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_living = 0;
};
