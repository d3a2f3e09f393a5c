#pragma once

#include "FilmTrouve.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class Base;

// Width of the name columns of the catalogue and of the reference bases.
inline constexpr int kLargeurNom = 255;

// Minutes of a duration typed as text: "95 min", "120mn", "1h35", "1H35min", "2 h 05";
// a bare number is minutes; text that cannot be read gives 0.
int ConvertirDuree(const QString &duree);

// Runs the query; with rows, numero = first column of the LAST row + 1 and trouve = true,
// else numero = 1 and trouve = false. A failing query leaves trouve false, numero unchanged
// and returns false.
bool Rechercher(Base &base, const QString &requete, const QVariantList &valeurs, qint64 &numero, bool &trouve);

// Runs the query; numero = first column of the FIRST row + 1, or 1 when there is no row
// or that value is Null. Returns false when the query fails (numero unchanged).
bool RechercheMax(Base &base, const QString &requete, const QVariantList &valeurs, qint64 &numero);

// Replaces the film's FichiersFilm rows by one row per file (Chemin empty). Files that
// cannot be written are reported in avertissements; false when the old rows stay.
bool EnregistrerFichiersFilm(Base &catalogue, qint64 nFilm, const QList<FichierVideo> &fichiers,
                             QStringList *avertissements = nullptr);

// The form a name is stored and looked up in: without surrounding blanks, cut to the width.
QString FormeStockee(const QString &nom, int largeur = kLargeurNom);

// Find-or-add of a lookup entry on the name's stored form: the number of the last row of
// that name (case ignored), or a new row numbered highest + 1. Nothing when the query or
// the insert fails.
std::optional<qint64> TrouverOuAjouter(Base &base, const QString &table, const QString &colonneNumero,
                                       const QString &nom, int largeur = kLargeurNom);

// The code of a video standard: 1 "PAL", 2 "SECAM", 3 "NTSC" (outer blanks ignored);
// nothing for another text.
std::optional<int> CodeStandard(const QString &standard);

// The medium a film goes on. With existant, the lowest-numbered medium of that name is
// used as it stands (what the user recorded about it is kept); otherwise, or when there is
// none, a new medium numbered highest + 1 is added with valeurs (every column of Support
// after NSupport and Nom, in order). Nothing when the lookup or the insert fails.
std::optional<qint64> TrouverOuCreerSupport(Base &base, const QString &nom, bool existant, const QVariantList &valeurs);

// Items of a capture-form field: "/" and "," read as ";", empty pieces dropped.
QStringList DecouperListeWeb(const QString &texte);

// A title or name made safe as one file name of a folder: path separators, ":", "*" and
// control characters become the replacement; "." and ".." give the empty text.
QString NettoyerNomFichier(const QString &nom, QChar remplacement = QLatin1Char('_'));
