/*
 * Brings what the entry pages collect to the form the catalogue keeps, and writes a film's files,
 * lookup names and media through Base. Text helpers turn durations, standards, lists and file
 * names into plain values without touching a base. The database helpers take the number of a new
 * row from what the table already holds, and report a failed query to the caller as false or as an
 * empty optional. None of them opens a transaction here, so several calls made in a row are
 * separate writes.
 */
#include "ServicesImport.h"

#include "Base.h"
#include "JournalEntree.h"
#include "Vb.h"

#include <cmath>

Q_LOGGING_CATEGORY(lcEntree, "cinelarix.entry")

int ConvertirDuree(const QString &duree)
{
    // Lower case first, so that "H" and "MIN" are met too. The units go before the split:
    // "1H35min" becomes "1h35", then 60 * 1 + 35 = 95.
    QString t = duree.toLower();
    t.remove(QStringLiteral("min"));
    t.remove(QStringLiteral("mn"));
    double minutes = 0;
    const qsizetype h = t.indexOf(QLatin1Char('h'));
    if (h >= 0)
        minutes = 60 * Val(t.left(h)) + Val(t.mid(h + 1));
    else
        minutes = Val(t);
    // Nothing sensible comes out of a negative or absurd value.
    if (!std::isfinite(minutes) || minutes < 0 || minutes > 1e6)
        return 0;
    // The range test above keeps this cast defined: a NaN, an infinity or a number too large for
    // int never reaches it.
    return int(ArrondiBancaire(minutes));
}

bool Rechercher(Base &base, const QString &requete, const QVariantList &valeurs, qint64 &numero, bool &trouve)
{
    trouve = false;
    Requete r = base.requete(requete, valeurs);
    if (!r.ok())
        return false;
    // Every row is read and only the last one counts, so the query's order decides the result:
    // rows 3, 7, 5 give numero 6, not 8.
    QVariant dernier;
    bool ligne = false;
    while (r.suivant()) {
        dernier = r.valeur(0);
        ligne = true;
    }
    // The loop stops at the end of the rows and on a read error alike; asking again here keeps a
    // partial reading from setting numero.
    if (!r.ok())
        return false;
    if (ligne) {
        numero = dernier.toLongLong() + 1;
        trouve = true;
    } else {
        numero = 1;
    }
    return true;
}

bool RechercheMax(Base &base, const QString &requete, const QVariantList &valeurs, qint64 &numero)
{
    Requete r = base.requete(requete, valeurs);
    if (!r.ok())
        return false;
    const bool ligne = r.suivant();
    if (!r.ok())
        return false;
    // max() over an empty table still returns one row, holding Null: without the Null test,
    // numbering would rest on the conversion of a Null.
    numero = ligne && !r.valeur(0).isNull() ? r.valeur(0).toLongLong() + 1 : 1;
    return true;
}

bool EnregistrerFichiersFilm(Base &catalogue, qint64 nFilm, const QList<FichierVideo> &fichiers,
                             QStringList *avertissements)
{
    // When the old rows cannot be deleted nothing is inserted, so old and new files never mix
    // under one film.
    if (!catalogue.executer(QStringLiteral("DELETE FROM FichiersFilm WHERE NFilm = ?"), {nFilm})) {
        if (avertissements)
            *avertissements << QStringLiteral("Les fichiers du film n'ont pas pu être remplacés.");
        return false;
    }
    for (const FichierVideo &f : fichiers) {
        // The insert is the left operand and runs even without a warning list. A file that fails
        // does not stop the others, and the result stays true: only avertissements tells of it.
        if (!catalogue.executer(
                QStringLiteral("INSERT INTO FichiersFilm (NFilm, Rang, Nom, Chemin) VALUES (?, ?, ?, '')"),
                {nFilm, f.rang, f.nom}) &&
            avertissements)
            *avertissements << QStringLiteral("Le fichier « %1 » n'a pas été enregistré.").arg(f.nom);
    }
    return true;
}

QString FormeStockee(const QString &nom, int largeur)
{
    // Cut, then trim again: a cut may end on a blank.
    return TrimVb(CouperALaLargeur(TrimVb(nom), largeur));
}

std::optional<qint64> TrouverOuAjouter(Base &base, const QString &table, const QString &colonneNumero,
                                       const QString &nom, int largeur)
{
    // Search and insert share this cut form. Searching with the full text would miss the row an
    // over-long name made earlier, and add another at each call.
    const QString stocke = FormeStockee(nom, largeur);
    if (const auto numero = base.chercherNumero(table, colonneNumero, stocke))
        return numero;
    const qint64 numero = base.nouveauNumero(table, colonneNumero);
    // Table and column names cannot be bound as values, hence Identifiant for them and "?" for the
    // data.
    if (!base.executer(QStringLiteral("INSERT INTO %1 (%2, Nom) VALUES (?, ?)")
                           .arg(Identifiant(table), Identifiant(colonneNumero)),
                       {numero, stocke}))
        return std::nullopt;
    return numero;
}

std::optional<int> CodeStandard(const QString &standard)
{
    const QString s = TrimVb(standard);
    if (s == QLatin1String("PAL"))
        return 1;
    if (s == QLatin1String("SECAM"))
        return 2;
    if (s == QLatin1String("NTSC"))
        return 3;
    return std::nullopt;
}

std::optional<qint64> TrouverOuCreerSupport(Base &base, const QString &nom, bool existant, const QVariantList &valeurs)
{
    if (existant) {
        const QVariant numero = base.valeur(
            QStringLiteral("SELECT NSupport FROM Support WHERE Nom = ? COLLATE FRANCAIS ORDER BY NSupport LIMIT 1"),
            {nom});
        if (!numero.isNull())
            return numero.toLongLong();
    }
    qint64 nouveau = 0;
    if (!RechercheMax(base, QStringLiteral("SELECT max(NSupport) FROM Support"), {}, nouveau))
        return std::nullopt;
    const QStringList colonnes = {
        QStringLiteral("NSupport"),   QStringLiteral("Nom"),       QStringLiteral("dtotale"),
        QStringLiteral("drestante"),  QStringLiteral("Standard"),  QStringLiteral("Photo1"),
        QStringLiteral("Photo2"),     QStringLiteral("NTSupport"), QStringLiteral("NbDisks"),
        QStringLiteral("NbFaces"),    QStringLiteral("NbCouche"),  QStringLiteral("Zone"),
        QStringLiteral("ccaption"),   QStringLiteral("DateAchat"), QStringLiteral("PrixAchat"),
        QStringLiteral("NbChapitre"), QStringLiteral("cavclv")};
    // One mark per column, 17 in all: valeurs must bring exactly 15 values, in the order of the
    // list after Nom.
    const QStringList marques(colonnes.size(), QStringLiteral("?"));
    if (!base.executer(QStringLiteral("INSERT INTO Support (%1) VALUES (%2)")
                           .arg(colonnes.join(QStringLiteral(", ")), marques.join(QStringLiteral(", "))),
                       QVariantList{nouveau, nom} + valeurs))
        return std::nullopt;
    return nouveau;
}

QStringList DecouperListeWeb(const QString &texte)
{
    // Only the outer blanks go: "A/B, C" gives "A", "B" and " C", and a piece made of blanks is
    // kept.
    QString t = TrimVb(texte);
    t.replace(QLatin1Char('/'), QLatin1Char(';'));
    t.replace(QLatin1Char(','), QLatin1Char(';'));
    return t.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString NettoyerNomFichier(const QString &nom, QChar remplacement)
{
    QString t;
    t.reserve(nom.size());
    for (const QChar c : nom) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('*') ||
            c.category() == QChar::Other_Control)
            t += remplacement;
        else
            t += c;
    }
    // These two would name the folder itself or its parent; the caller must be ready for an empty
    // name.
    if (t == QLatin1String(".") || t == QLatin1String(".."))
        return {};
    return t;
}
