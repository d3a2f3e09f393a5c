#include "EssaisRegroupes.h"

#include <QByteArray>
#include <QFileInfo>

#include <cstdio>
#include <vector>

namespace {

struct Essai {
    QByteArray nom;
    LancementEssai lancer;
};

std::vector<Essai> &essais()
{
    static std::vector<Essai> liste;
    return liste;
}

} // namespace

bool EnregistrerEssai(const char *fichier, LancementEssai lancer)
{
    essais().push_back({QFileInfo(QString::fromLocal8Bit(fichier)).completeBaseName().toLocal8Bit(), lancer});
    return true;
}

int main(int argc, char **argv)
{
    for (const Essai &essai : essais()) {
        if (argc < 2 || essai.nom != argv[1])
            continue;
        // The test reads its own arguments after the program's name, as in a program of its own.
        std::vector<char *> arguments{argv[0]};
        arguments.insert(arguments.end(), argv + 2, argv + argc);
        arguments.push_back(nullptr);
        return essai.lancer(int(arguments.size()) - 1, arguments.data());
    }
    std::fprintf(stderr, "usage: %s TEST [QTest options]\ntests:", argv[0]);
    for (const Essai &essai : essais())
        std::fprintf(stderr, " %s", essai.nom.constData());
    std::fprintf(stderr, "\n");
    return 2;
}
