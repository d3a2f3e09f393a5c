#include "ModelePageWeb.h"

#include "DossierProgramme.h"
#include "Texte1252.h"

namespace {

struct Marque {
    const char16_t *texte;
    ChampWeb champ;
};

// Every placeholder, in the order in which they are replaced.
constexpr Marque kMarques[] = {
    {u"#Titre#", ChampWeb::Titre},
    {u"#jaquette1#", ChampWeb::Jaquette1},
    {u"#jaquette2#", ChampWeb::Jaquette2},
    {u"#ba1#", ChampWeb::Ba1},
    {u"#baa#", ChampWeb::Baa},
    {u"#ba2#", ChampWeb::Ba2},
    {u"#bab#", ChampWeb::Bab},
    {u"#site1#", ChampWeb::Site1},
    {u"#sitea#", ChampWeb::Sitea},
    {u"#site2#", ChampWeb::Site2},
    {u"#siteb#", ChampWeb::Siteb},
    {u"#synopsis#", ChampWeb::Synopsis},
    {u"#Duree#", ChampWeb::Duree},
    {u"#Dur\u00e9e#", ChampWeb::Duree},
    {u"#TitreOri#", ChampWeb::TitreOri},
    {u"#annee#", ChampWeb::Annee},
    {u"#Annee#", ChampWeb::Annee},
    {u"#Qualite#", ChampWeb::Qualite},
    {u"#Couleur#", ChampWeb::Couleur},
    {u"#formatvideo#", ChampWeb::FormatVideo},
    {u"#Genre#", ChampWeb::Genre},
    {u"#GENRE#", ChampWeb::Genre},
    {u"#Pays#", ChampWeb::Pays},
    {u"#synopsys#", ChampWeb::Synopsys},
    {u"#son1#", ChampWeb::Son1},
    {u"#son2#", ChampWeb::Son2},
    {u"#Acteur#", ChampWeb::Acteurs},
    {u"#Acteurs#", ChampWeb::Acteurs},
    {u"#Real#", ChampWeb::Real},
    {u"#R\u00e9al#", ChampWeb::Real},
    {u"#formatcine#", ChampWeb::FormatCine},
    {u"#Standard#", ChampWeb::Standard},
    {u"#Zone#", ChampWeb::Zone},
    {u"#Edit#", ChampWeb::Edit},
    {u"#Music#", ChampWeb::Music},
    {u"#Scen#", ChampWeb::Scen},
    {u"#Prod#", ChampWeb::Prod},
    {u"#Mont#", ChampWeb::Mont},
    {u"#EffSpe#", ChampWeb::EffSpe},
    {u"#Audio#", ChampWeb::Audio},
    {u"#St#", ChampWeb::St},
};

// A piece while the template is being cut: text still open to the later placeholders.
struct Piece {
    QString texte;
    int champ = -1;
};

std::vector<MorceauModele> Decouper(const QString &modele, bool avecFilm)
{
    std::vector<Piece> pieces{{modele, -1}};
    for (const Marque &m : kMarques) {
        if (!avecFilm && ChampDuFilm(m.champ))
            continue;
        const QString marque = QString::fromUtf16(m.texte);
        std::vector<Piece> suite;
        for (Piece &p : pieces) {
            if (p.champ >= 0) {
                suite.push_back(std::move(p));
                continue;
            }
            qsizetype debut = 0;
            for (qsizetype i = p.texte.indexOf(marque); i >= 0; i = p.texte.indexOf(marque, debut)) {
                suite.push_back({p.texte.mid(debut, i - debut), -1});
                suite.push_back({QString(), int(m.champ)});
                debut = i + marque.size();
            }
            suite.push_back({p.texte.mid(debut), -1});
        }
        pieces = std::move(suite);
    }
    std::vector<MorceauModele> morceaux;
    for (const Piece &p : pieces) {
        if (p.champ < 0 && p.texte.isEmpty())
            continue;
        MorceauModele m;
        m.champ = p.champ;
        // The template is markup: only what the page's code lacks is written as a reference.
        AjouterBalises1252(p.texte, m.texte);
        morceaux.push_back(std::move(m));
    }
    return morceaux;
}

} // namespace

bool ChampDuFilm(ChampWeb champ)
{
    switch (champ) {
    case ChampWeb::Duree:
    case ChampWeb::TitreOri:
    case ChampWeb::Annee:
    case ChampWeb::Qualite:
    case ChampWeb::Couleur:
    case ChampWeb::FormatVideo: return true;
    default: return false;
    }
}

ModeleDecoupe DecouperModele(const QString &modele) { return {Decouper(modele, true), Decouper(modele, false)}; }

QString CheminModeleWeb(const DossierProgramme &dossier, const QString &nom)
{
    return dossier.fichier(QStringLiteral("templates/") + nom + QStringLiteral(".htm"));
}

bool LireModeleWeb(const QString &chemin, QString &modele, QString *erreur)
{
    const LectureTexte lu = LireLignes8Bits(chemin);
    if (!lu.ok) {
        if (erreur)
            *erreur = lu.erreur;
        return false;
    }
    modele = lu.lignes.join(QString());
    return true;
}
