// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The main of every test executable, built into each with its own fixture folder.
#include "testmain.h"

int main(int argc, char** argv)
{
#ifdef KVENTAL_TEST_GUILESS
    constexpr kvtest::App app = kvtest::App::Core;
#else
    constexpr kvtest::App app = kvtest::App::Widgets;
#endif
    return kvtest::runRegistered(argc, argv, QStringLiteral(KVENTAL_FIXTURES), app);
}
