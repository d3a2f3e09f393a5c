#include "FichiersCarte.h"

#include "Base.h"
#include "Vb.h"

#include <algorithm>

LignesFichier ChargerFicFilm(Base &base, qint64 film, bool *ok)
{
    LignesFichier lignes;
    Requete r =
        base.requete(QStringLiteral("SELECT Rang, Nom FROM FichiersFilm WHERE NFilm = ? ORDER BY Rang, rowid"), {film});
    while (r.suivant()) {
        const QVariant rang = r.valeur(0);
        const QString numero = rang.isNull() || TrimVb(rang.toString()).isEmpty() ? QString::number(lignes.size() + 1)
                                                                                  : TrimVb(rang.toString());
        lignes.push_back({numero, r.valeur(1).toString()});
    }
    if (ok)
        *ok = r.ok();
    // A row without a path would hide the empty row behind it: it is not listed.
    std::erase_if(lignes, [](const LigneFichier &l) { return l.chemin.isEmpty(); });
    CompleterLignes(lignes);
    return lignes;
}

QString NumeroNouvelleLigne(const LignesFichier &lignes)
{
    const qint64 suivant = qint64(lignes.size()) + 1;
    qint64 plusHaut = 0;
    bool pris = false;
    for (const LigneFichier &l : lignes) {
        bool estNombre = false;
        const qint64 n = l.numero.toLongLong(&estNombre);
        if (!estNombre)
            continue;
        pris = pris || n == suivant;
        plusHaut = std::max(plusHaut, n);
    }
    return QString::number(pris ? plusHaut + 1 : suivant);
}

void CompleterLignes(LignesFichier &lignes)
{
    if (lignes.empty() || !lignes.back().chemin.isEmpty())
        lignes.push_back({NumeroNouvelleLigne(lignes), QString()});
}

void SupprimerLigneFichier(LignesFichier &lignes, int index)
{
    if (index < 0 || index >= int(lignes.size()))
        return;
    for (size_t i = size_t(index); i + 1 < lignes.size(); ++i)
        lignes[i].chemin = lignes[i + 1].chemin;
    lignes.pop_back();
    CompleterLignes(lignes);
}

bool EnregistrerFichiersFilm(Base &base, qint64 film, const LignesFichier &lignes, QString *erreur)
{
    auto echec = [&] {
        if (erreur)
            *erreur = base.estOuverte() ? base.derniereErreur() : base.erreur();
        return false;
    };
    if (!base.estOuverte())
        return echec();
    Transaction transaction(base);
    if (!base.executer(QStringLiteral("DELETE FROM FichiersFilm WHERE NFilm = ?"), {film}))
        return echec();
    Requete ajout =
        base.preparer(QStringLiteral("INSERT INTO FichiersFilm (NFilm, Rang, Nom, Chemin) VALUES (?, ?, ?, '')"));
    for (const LigneFichier &l : lignes) {
        if (l.chemin.isEmpty())
            continue;
        if (!ajout.executer({film, l.numero.toLongLong(), l.chemin}))
            return echec();
    }
    if (!transaction.valider())
        return echec();
    return true;
}
