#include "PageGardee.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

#include <sys/stat.h>

namespace {

constexpr const char *kEntete = "Cinelarix page 1";
// A seal is a few lines and one per path the page looked at: anything larger is not one.
constexpr qint64 kTailleMaxSceau = 4 << 20;

QString CheminSceau(const QString &page)
{
    const QFileInfo info(page);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".sceau");
}

QByteArray Nombres(const QList<qint64> &nombres)
{
    QByteArray ligne;
    for (const qint64 n : nombres)
        ligne += ' ' + QByteArray::number(n);
    return ligne;
}

// The numbers of a line after its word; nothing when one is not a number.
std::optional<QList<qint64>> LireNombres(const QByteArray &ligne, const QByteArray &mot)
{
    if (!ligne.startsWith(mot + ' ') && ligne != mot)
        return std::nullopt;
    QList<qint64> nombres;
    for (const QByteArray &champ : ligne.mid(mot.size()).split(' ')) {
        if (champ.isEmpty())
            continue;
        bool ok = false;
        nombres << champ.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return nombres;
}

} // namespace

QByteArray EtatChemin(const QString &chemin)
{
    struct stat s {};
    if (chemin.isEmpty() || ::stat(QFile::encodeName(chemin).constData(), &s) != 0)
        return {};
    return QByteArray::number(quint64(s.st_dev)) + ' ' + QByteArray::number(quint64(s.st_ino)) + ' ' +
           QByteArray::number(quint64(s.st_mode)) + ' ' + QByteArray::number(qint64(s.st_size)) + ' ' +
           QByteArray::number(qint64(s.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(s.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(qint64(s.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(s.st_ctim.tv_nsec));
}

bool ScellerPage(const QString &page, const SceauPage &sceau)
{
    const QByteArray etatPage = EtatChemin(page);
    const DecoupagePage &d = sceau.decoupage;
    if (sceau.empreinte.isEmpty() || etatPage.isEmpty() || d.parts.size() != d.premiers.size()) {
        OublierPage(page);
        return false;
    }
    QByteArray texte = QByteArray(kEntete) + '\n';
    texte += "empreinte " + sceau.empreinte.toHex() + '\n';
    texte += "page " + etatPage + '\n';
    texte += "decoupage" + Nombres({d.navigation, d.finEntete, d.debutFin, d.taille, d.elements}) + '\n';
    QList<qint64> parties;
    for (qsizetype k = 0; k < d.parts.size(); ++k)
        parties << d.parts[k] << d.premiers[k];
    texte += "parties" + Nombres(parties) + '\n';
    for (const auto &[chemin, etat] : sceau.chemins)
        texte += "chemin " + QUrl::toPercentEncoding(chemin) + ' ' + etat + '\n';
    QSaveFile fichier(CheminSceau(page));
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(texte) != texte.size() || !fichier.commit()) {
        OublierPage(page);
        return false;
    }
    return true;
}

void OublierPage(const QString &page) { QFile::remove(CheminSceau(page)); }

namespace {

// What the seal beside the page says of it, when it says it of the page as it is now: the
// fingerprint of its inputs (unchecked when `empreinte` is empty), the page's own state and
// the state of every path it looked at.
std::optional<DecoupagePage> LireSceau(const QString &page, const QByteArray &empreinte)
{
    QFile fichier(CheminSceau(page));
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > kTailleMaxSceau)
        return std::nullopt;
    const QList<QByteArray> lignes = fichier.readAll().split('\n');
    // The head, the fingerprint, the page, its cut, its parts, then the paths and an empty end.
    if (lignes.size() < 6 || lignes[0] != kEntete || !lignes[1].startsWith("empreinte ") ||
        (!empreinte.isEmpty() && lignes[1] != "empreinte " + empreinte.toHex()) ||
        lignes[2] != "page " + EtatChemin(page) || !lignes.last().isEmpty())
        return std::nullopt;
    const auto decoupe = LireNombres(lignes[3], "decoupage");
    const auto parties = LireNombres(lignes[4], "parties");
    if (!decoupe || decoupe->size() != 5 || !parties || parties->isEmpty() || parties->size() % 2 != 0)
        return std::nullopt;
    for (qsizetype i = 5; i + 1 < lignes.size(); ++i) {
        const QByteArray &ligne = lignes[i];
        const qsizetype blanc = ligne.indexOf(' ', 7);
        if (!ligne.startsWith("chemin ") || blanc < 0 ||
            EtatChemin(QString::fromUtf8(QByteArray::fromPercentEncoding(ligne.mid(7, blanc - 7)))) !=
                ligne.mid(blanc + 1))
            return std::nullopt;
    }
    DecoupagePage d;
    d.navigation = (*decoupe)[0];
    d.finEntete = (*decoupe)[1];
    d.debutFin = (*decoupe)[2];
    d.taille = (*decoupe)[3];
    d.elements = (*decoupe)[4];
    for (qsizetype k = 0; k < parties->size(); k += 2) {
        d.parts << (*parties)[k];
        d.premiers << (*parties)[k + 1];
    }
    // Cut points out of order would make the parts read backwards.
    QList<qint64> coupes{0, d.navigation, d.finEntete};
    coupes << d.parts << d.debutFin << d.taille;
    if (!std::is_sorted(coupes.cbegin(), coupes.cend()) || d.taille != QFileInfo(page).size())
        return std::nullopt;
    return d;
}

} // namespace

std::optional<DecoupagePage> PageAJour(const QString &page, const QByteArray &empreinte)
{
    if (empreinte.isEmpty())
        return std::nullopt;
    return LireSceau(page, empreinte);
}

bool PageGardee(const QString &page) { return LireSceau(page, {}).has_value(); }

void RetirerPageNonGardee(const QString &page)
{
    if (PageGardee(page))
        return;
    QFile::remove(page);
    OublierPage(page);
}
