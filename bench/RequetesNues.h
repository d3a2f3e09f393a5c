#pragma once

// The floor of a benchmark's figure: the bare SQLite work that returns the same rows,
// sqlite3 called directly (no model, no sort in C++), and a figure put beside it.

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>

// The bare queries: prepared, stepped through with every column read, finalised; sqlite3
// called directly, no model, no sort in C++.
inline double RequeteNue(const QString &catalogue, const QStringList &requetes)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(catalogue).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QElapsedTimer t;
    t.start();
    for (const QString &sql : requetes) {
        sqlite3_stmt *s = nullptr;
        const QByteArray texte = sql.toUtf8();
        sqlite3_prepare_v2(db, texte.constData(), int(texte.size()), &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(s, i));
        sqlite3_finalize(s);
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

// The best of a few runs of the bare queries, so that a busy moment does not favour the program.
inline double MeilleurNu(const QString &catalogue, const QStringList &requetes)
{
    double meilleur = 1e300;
    for (int i = 0; i < 5; ++i)
        meilleur = std::min(meilleur, RequeteNue(catalogue, requetes));
    return meilleur;
}

// Runs the body, timing each pass, and puts the mean beside the bare figure.
template <typename Corps> void MesurerContreNu(benchmark::State &etat, double nu, Corps corps)
{
    double total = 0;
    qint64 passes = 0;
    for (auto _ : etat) {
        QElapsedTimer t;
        t.start();
        corps();
        total += double(t.nsecsElapsed()) / 1e6;
        ++passes;
    }
    const double ms = passes ? total / double(passes) : 0;
    etat.counters["ms"] = ms;
    etat.counters["nu_ms"] = nu;
    etat.counters["rapport"] = nu > 0 ? ms / nu : 0;
}
