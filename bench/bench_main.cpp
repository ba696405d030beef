// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "benchsupport.h"

int main(int argc, char** argv)
{
    return kvbench::runBenchmarks(argc, argv);
}
