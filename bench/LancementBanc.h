#pragma once

#include "ContextePartage.h"
#include "DossierProgramme.h"
#include "Libelles.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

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

// The same for pages that hold web views, made as the program makes them: the drawing
// context they share kept for the first one, and, run as root, the engine without its sandbox.
inline int LancerBancsVuesWeb(int argc, char **argv)
{
    ReserverContextePartage();
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return LancerBancsFenetres(argc, argv);
}
