#pragma once

#include "DossierProgramme.h"
#include "Libelles.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

// The main of a benchmark of windows: an offscreen application (unless a platform is
// asked for) with the built-in interface texts, then Google Benchmark.
inline int LancerBancsFenetres(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    DeclarationLibelles::ChargerLibelles(DossierProgramme(QDir::tempPath()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
