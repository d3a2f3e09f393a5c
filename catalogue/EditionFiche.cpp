/*
 * Takes an edit made on the film card to the one catalogue cell it belongs in, and works out the
 * next value of the cycling buttons. A control name finds its field in kChamps, ValeurAStocker
 * prepares the text, and EcrireChampFiche looks the field up in the same table for its row and
 * column. A medium field takes one more step, since its row is found through the film's links. No
 * state is kept between calls.
 */
#include "EditionFiche.h"

#include "Base.h"
#include "MajElements.h"
#include "Vb.h"

namespace {

// Titre and TitreLong both mean the film's row of LFilms; they differ in the call that writes
// them, MajElement or MajElementLong.
enum class Ligne { Film, Titre, TitreLong, Support };

struct DefinitionChamp {
    ChampFiche champ;
    const char *controle;
    Ligne ligne;
    int colonne;
};

// Each field, the control that shows it, the row and the column it writes.
const DefinitionChamp kChamps[] = {
    {ChampFiche::TOriginal, "TOriginal", Ligne::Film, 6},
    {ChampFiche::Duree, "Duree", Ligne::Film, 3},
    {ChampFiche::Annee, "Annee", Ligne::Film, 7},
    {ChampFiche::Hist, "Hist", Ligne::TitreLong, 10},
    {ChampFiche::Infos, "Infos", Ligne::TitreLong, 11},
    {ChampFiche::LiensFilm0, "LiensFilm(0)", Ligne::Titre, 6},
    {ChampFiche::LiensFilm1, "LiensFilm(1)", Ligne::Titre, 7},
    {ChampFiche::BaFilm0, "BaFilm(0)", Ligne::Titre, 4},
    {ChampFiche::BaFilm1, "BaFilm(1)", Ligne::Titre, 5},
    {ChampFiche::Musique0, "Musique(0)", Ligne::Titre, 8},
    {ChampFiche::Musique1, "Musique(1)", Ligne::Titre, 9},
    {ChampFiche::Nom, "Nom", Ligne::Support, 1},
    {ChampFiche::Qualite, "Qualite", Ligne::Film, 10},
    {ChampFiche::Couleur, "Couleur", Ligne::Film, 12},
    {ChampFiche::FVideo, "FVideo", Ligne::Film, 13},
    {ChampFiche::Standard, "Standard", Ligne::Support, 4},
    {ChampFiche::Photo1, "PhotoFilm(0)", Ligne::Titre, 2},
    {ChampFiche::Photo2, "PhotoFilm(1)", Ligne::Titre, 3},
};

const DefinitionChamp &definition(ChampFiche champ)
{
    for (const DefinitionChamp &d : kChamps)
        if (d.champ == champ)
            return d;
    // Reached only by a field that has no row in kChamps, so a new ChampFiche needs its row added
    // with it.
    return kChamps[0];
}

int codeDuTag(const QString &tag) { return int(Val(tag)); }

} // namespace

// The match is exact, index included: "LiensFilm(1)" gives LiensFilm1, "LiensFilm" gives nothing.
std::optional<ChampFiche> ChampDuControle(const QString &nom)
{
    for (const DefinitionChamp &d : kChamps)
        if (nom == QLatin1String(d.controle))
            return d.champ;
    return std::nullopt;
}

QString ValeurAStocker(ChampFiche champ, const QString &texte)
{
    switch (champ) {
    case ChampFiche::TOriginal:
    case ChampFiche::Hist:
    case ChampFiche::Infos: return texte;
    default: return TrimVb(texte);
    }
}

bool EcrireChampFiche(Base &base, qint64 film, ChampFiche champ, const QString &valeur, QString *erreur)
{
    const DefinitionChamp &d = definition(champ);
    switch (d.ligne) {
    case Ligne::Film:
        return MajElement(base, Lignes(QStringLiteral("Film"), QStringLiteral("NFilm"), film), d.colonne, film, valeur,
                          erreur);
    case Ligne::Titre:
        return MajElement(base, Lignes(QStringLiteral("LFilms"), QStringLiteral("NFilm"), film), d.colonne, film,
                          valeur, erreur);
    case Ligne::TitreLong:
        return MajElementLong(base, QStringLiteral("LFilms"), QStringLiteral("NFilm"), film, d.colonne, valeur, erreur);
    case Ligne::Support: break;
    }
    const std::optional<qint64> support = RechercheNSupport(base, film);
    if (!support) {
        // An old reason left in erreur would hide that the film simply has no medium.
        if (erreur)
            erreur->clear();
        return false;
    }
    return MajElement(base, Lignes(QStringLiteral("Support"), QStringLiteral("NSupport"), *support), d.colonne,
                      *support, valeur, erreur);
}

std::optional<qint64> RechercheNSupport(Base &base, qint64 film)
{
    // min() returns one row even when no link matches, holding NULL. Without the isNull test, the
    // conversion would turn it into medium 0.
    const QVariant v = base.valeur(QStringLiteral("SELECT min(NSupport) FROM SupportFilms WHERE NFilm = ?"), {film});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

std::optional<int> NombreSaisi(const QString &texte)
{
    const QString t = TrimVb(texte);
    // Five characters are enough for 32767 and keep toInt far from overflow.
    if (t.isEmpty() || t.size() > 5)
        return std::nullopt;
    // Signs, decimal marks and the digits of other scripts are refused here.
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int n = t.toInt();
    return n <= 32767 ? std::optional(n) : std::nullopt;
}

// A rating outside 1 to 4 starts again at 1: 0 and 5 both give 1.
int QualiteSuivante(int qualite) { return qualite >= 1 && qualite < 5 ? qualite + 1 : 1; }

int CouleurSuivante(const QString &tag)
{
    const int c = codeDuTag(tag) + 1;
    // Tag "7" makes 8, out of range, so 1; an empty tag makes 0 + 1 = 1.
    return c >= 1 && c <= 7 ? c : 1;
}

int FormatVideoSuivant(const QString &tag) { return codeDuTag(tag) != 0 ? 0 : 1; }

int StandardSuivant(const QString &tag)
{
    const int s = codeDuTag(tag) + 1;
    return s >= 1 && s <= 3 ? s : 1;
}
