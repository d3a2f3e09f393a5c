/*
 * Reads an outside text file through a chain of checks, from the file's presence and size down to
 * its characters and lines, and stops at the first that fails. A refusal is an ordinary result
 * carrying its reason; nothing is thrown here.
 */
#include "TexteExterieur.h"

#include "Texte1252.h"

#include <QFile>
#include <QFileInfo>

TexteExterieur LireTexteExterieur(const QString &chemin, const LimitesTexte &limites)
{
    TexteExterieur texte;
    // Empties the lines too, since the last checks run once they are filled.
    const auto refus = [&texte](RefusTexte raison, const QString &detail = {}) {
        texte.refus = raison;
        texte.lignes.clear();
        texte.detail = detail;
        return texte;
    };
    const QFileInfo info(chemin);
    if (!info.isFile())
        return refus(RefusTexte::Absent);
    texte.taille = info.size();
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return refus(RefusTexte::Illisible, fichier.errorString());
    // One byte past the bound tells a file too large, whatever size the system reports.
    const QByteArray octets = limites.tailleMax < 0 ? fichier.readAll() : fichier.read(limites.tailleMax + 1);
    if (limites.tailleMax >= 0 && octets.size() > limites.tailleMax)
        return refus(RefusTexte::TropGrand);
    // UTF-16 writes each ASCII letter with a zero byte, so a NUL means binary only without the
    // mark.
    const bool utf16 = octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF");
    if (!utf16 && octets.contains('\0'))
        return refus(RefusTexte::Binaire);
    const QString decode = DecoderTexte8Bits(octets);
    for (const QChar c : decode) {
        const char16_t u = c.unicode();
        const bool controle = (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u < 0xA0);
        // U+FFFD is what decoding leaves for bytes of no character; a bell, 0x07, is reported as
        // "caractère U+0007".
        if (controle || u == 0xFFFD)
            return refus(RefusTexte::Codage, QStringLiteral("caractère U+%1").arg(int(u), 4, 16, QLatin1Char('0')));
    }
    texte.lignes = DecouperLignes(decode, limites.lignesMax);
    if (limites.lignesMax >= 0 && texte.lignes.size() > limites.lignesMax)
        return refus(RefusTexte::TropDeLignes);
    // Line numbers in the detail start at 1.
    if (limites.longueurLigneMax >= 0)
        for (qsizetype i = 0; i < texte.lignes.size(); ++i)
            if (texte.lignes[i].size() > limites.longueurLigneMax)
                return refus(RefusTexte::LigneTropLongue,
                             QStringLiteral("ligne %1 : %2 caractères").arg(i + 1).arg(texte.lignes[i].size()));
    return texte;
}
