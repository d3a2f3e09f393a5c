#include "DispositionImpression.h"

#include "Vb.h"

namespace {

// Between the jacket's mock-up and the button column at its right.
constexpr qint64 kEcartBoutons = 120;

// Centred in a container of that width or height (only the directions asked).
void centrer(Emplacement &e, const Emplacement &conteneur, bool horizontal, bool vertical)
{
    if (horizontal)
        e.gauche = (conteneur.largeur - e.largeur) / 2;
    if (vertical)
        e.haut = (conteneur.hauteur - e.hauteur) / 2;
}

class Passe {
public:
    Passe(const EntreesDisposition &e, Emplacements &p, const CataloguePapier &c) : m_e(e), m_p(p), m_c(c) {}

    void executer()
    {
        page();
        listeFilms();
        papier();
        marges();
        centrer(m_p[QStringLiteral("P(3)")], frame(4), true, true);
        designer();
    }

private:
    Emplacement &operator[](const char *nom) { return m_p[QLatin1String(nom)]; }
    const Emplacement &frame(int i) { return m_p[QStringLiteral("Frames(%1)").arg(i)]; }
    QSize taille(const char *nom) const { return m_c.taille(QLatin1String(nom)).value_or(QSize(1, 1)); }

    void page()
    {
        Emplacement &fond = (*this)["FondCentre"];
        if (m_e.zone) {
            fond.largeur = Positif(m_e.zone->width());
            fond.hauteur = Positif(m_e.zone->height() - kHauteurSousBarre);
        } else {
            fond.largeur = Positif(m_e.ecran.width());
            fond.hauteur = Positif(m_e.ecran.height());
        }
        for (int i = 0; i < 5; ++i) {
            Emplacement &f = m_p[QStringLiteral("Frames(%1)").arg(i)];
            f.largeur = Positif(fond.largeur - 400);
            f.haut = 200;
            f.hauteur = Positif(fond.hauteur - 400);
        }
        // Centred in the frame's new size, so that one pass gives the final place.
        centrer((*this)["Chargement"], frame(2), true, true);
    }

    void listeFilms()
    {
        const Emplacement &f = frame(2);
        for (int i = 0; i < 4; ++i) {
            Emplacement &b = m_p[QStringLiteral("Editer(%1)").arg(i)];
            b.haut = f.hauteur - b.hauteur - 100;
        }
        const qint64 hautBoutons = (*this)["Editer(0)"].haut;
        for (const char *option : {"ImpSupp(0)", "ImpSupp(2)"}) {
            Emplacement &o = (*this)[option];
            o.haut = hautBoutons - o.hauteur - 100;
        }
        Emplacement &titre = (*this)["Titre"];
        titre.gauche = 200;
        titre.largeur = Positif(f.largeur - 2 * 200);
        for (const char *nom : {"FrEdit", "Apercu"}) {
            (*this)[nom].gauche = titre.gauche;
            (*this)[nom].largeur = titre.largeur;
        }
        Emplacement &apercu = (*this)["Apercu"];
        apercu.hauteur = Positif((*this)["ImpSupp(0)"].haut - apercu.haut - 100);
    }

    void papier()
    {
        const Emplacement &f = frame(0);
        const Emplacement titre = (*this)["TitreListePapier"];
        const qint64 t = titre.haut, h = titre.hauteur;
        const qint64 liste = Positif((f.hauteur - 2 * h - 3 * t) / 2);
        (*this)["LImp"].hauteur = liste;
        (*this)["LMicroApp"].hauteur = liste;
        Emplacement &titrePapier = (*this)["TitrePapier"];
        titrePapier.haut = 2 * t + h + liste;
        (*this)["LMicroApp"].haut = titrePapier.bas();

        const QSize conception = taille("SSFrame2");
        Emplacement &cadre = (*this)["SSFrame2"];
        cadre.haut = t;
        const qint64 ecart = cadre.gauche - (*this)["LImp"].droite();
        const qint64 largeur = f.largeur - cadre.gauche - ecart;
        if (largeur * conception.height() / conception.width() > f.hauteur - t) {
            cadre.hauteur = Positif(f.hauteur - 2 * t);
            cadre.largeur = cadre.hauteur * conception.width() / conception.height();
        } else {
            cadre.largeur = Positif(largeur);
            cadre.hauteur = cadre.largeur * conception.height() / conception.width();
        }
        Emplacement &marges = (*this)["CadreMarges"];
        marges.largeur = Positif(cadre.largeur - 2 * marges.gauche);
        marges.hauteur = Positif(cadre.hauteur - 2 * marges.haut);
        for (const char *dessin :
             {"FJaquette", "FEtiquette", "FDVD", "FEtiquetVHS", "FJaquette2", "FLivret", "FPochette"}) {
            Emplacement &d = (*this)[dessin];
            d.largeur = marges.largeur;
            d.hauteur = marges.hauteur;
        }
    }

    void marges()
    {
        const Emplacement &f = frame(3);
        Emplacement &panneau = (*this)["P(2)"];
        panneau.largeur = f.largeur;
        panneau.hauteur = f.hauteur;
        const Emplacement cadre = (*this)["SSFrame2"];
        const QSize horizontale = taille("ST(2)"), verticale = taille("SG(2)");
        Emplacement &bas = (*this)["ST(2)"], &haut = (*this)["ST(3)"];
        bas.largeur = haut.largeur = cadre.largeur;
        bas.hauteur = haut.hauteur = bas.largeur * horizontale.height() / horizontale.width();
        Emplacement &droite = (*this)["SG(2)"], &gauche = (*this)["SG(3)"];
        droite.hauteur = gauche.hauteur = cadre.hauteur;
        droite.largeur = gauche.largeur = droite.hauteur * verticale.width() / verticale.height();
        bas.haut = droite.bas() - bas.hauteur;
        droite.gauche = bas.droite() - droite.largeur;
        Emplacement &feuille = (*this)["Feuille2"];
        feuille.largeur = Positif(droite.gauche - gauche.droite());
        feuille.hauteur = Positif(bas.haut - haut.bas());
    }

    void designer()
    {
        const Emplacement &f = frame(1);
        const QSize conceptionDvd = taille(m_e.vhs ? "DVD:VHS" : "DVD");
        const qint64 centreConception = taille(m_e.vhs ? "Centre:VHS" : "Centre").width();

        Emplacement &legende = (*this)["TPapier"];
        Emplacement &imprimer = (*this)["Impr2"];
        legende.largeur = Positif(f.largeur - legende.gauche - imprimer.largeur - 50);
        imprimer.haut = legende.haut + 50;
        imprimer.gauche = legende.droite();

        Emplacement &dvd = (*this)["DVD"];
        const qint64 marge = (*this)["FondCentre"].hauteur < 7000 ? 120 : 350;
        dvd.hauteur = Positif(f.hauteur - 2 * marge);
        dvd.largeur = dvd.hauteur * conceptionDvd.width() / conceptionDvd.height();
        // A box wider than the room left of the buttons is drawn smaller, in its proportions:
        // the buttons never hide its front.
        const qint64 place = Positif(imprimer.gauche - kEcartBoutons - dvd.gauche);
        if (dvd.largeur > place) {
            dvd.largeur = place;
            dvd.hauteur = dvd.largeur * conceptionDvd.height() / conceptionDvd.width();
        }
        dvd.haut = (f.hauteur - dvd.hauteur) / 2;

        (*this)["DvdVhs(0)"].gauche = (*this)["DvdVhs(1)"].gauche = m_e.ecran.width();
        centrer((*this)["FondSaisie"], f, true, true);
        qint64 suivant = imprimer.bas();
        for (const char *bascule : {"ImgRecto", "Dividi", "Rectoverso"}) {
            Emplacement &b = (*this)[bascule];
            b.gauche = imprimer.gauche;
            b.haut = suivant;
            suivant = b.bas();
        }
        centrer((*this)["Etiquette"], f, true, true);

        Emplacement &titre = (*this)["TitreDVD"];
        centrer(titre, dvd, true, false);
        titre.hauteur = Positif(dvd.hauteur - 2 * titre.haut);
        Emplacement &centre = (*this)["Centre"];
        centre.hauteur = Positif(dvd.hauteur - 20);
        centre.largeur = centreConception * centre.hauteur / conceptionDvd.height();
        centrer(centre, dvd, true, false);

        Emplacement &droit = (*this)["droit"];
        droit.gauche = m_e.faceSeule ? 0 : centre.droite();
        droit.largeur = m_e.faceSeule ? dvd.largeur : Positif(dvd.largeur - centre.largeur) / 2;
        droit.haut = 0;
        droit.hauteur = dvd.hauteur;
        Emplacement &photo = (*this)["Photo"];
        photo.gauche = droit.gauche;
        photo.largeur = droit.largeur;
        photo.hauteur = dvd.hauteur;
        dosJaquette(droit.largeur, dvd.hauteur);

        for (const char *choix : {"Etiq", "Jaq"}) {
            Emplacement &c = (*this)[choix];
            centrer(c, f, true, false);
            c.haut = f.hauteur - c.hauteur;
        }
        disque(f);
    }

    // Back of the jacket, against the front's width W.
    void dosJaquette(qint64 W, qint64 hauteurJaquette)
    {
        auto atteindre = [W](Emplacement &e) { e.largeur = Positif(W - e.gauche); };
        auto finirA = [](Emplacement &e, qint64 x) { e.gauche = x - e.largeur; };
        // A value that ends at a place of the layout keeps its own start, under its caption.
        auto etirerJusqua = [](Emplacement &e, qint64 x) { e.largeur = Positif(x - e.gauche); };
        atteindre((*this)["Dataa(0)"]);
        finirA((*this)["Dataa(1)"], W);
        (*this)["Lib(1)"].gauche = (*this)["Dataa(1)"].gauche;
        finirA((*this)["Dataa(4)"], (*this)["Dataa(1)"].gauche - 50);
        for (const char *nom : {"Lib(4)", "Lib(3)", "Dataa(3)", "Lib(2)"})
            (*this)[nom].gauche = (*this)["Dataa(4)"].gauche;
        atteindre((*this)["Dataa(3)"]);
        (*this)["Comb(0)"].gauche = (*this)["Lib(2)"].gauche;
        atteindre((*this)["Comb(0)"]);
        etirerJusqua((*this)["Comb(1)"], (*this)["Comb(0)"].gauche - 100);
        Emplacement &editeur = (*this)["Dataa(2)"];
        atteindre(editeur);
        editeur.haut = hauteurJaquette - 50 - editeur.hauteur;
        (*this)["Lib(7)"].haut = editeur.haut - (*this)["Lib(7)"].hauteur;
        Emplacement &histoire = (*this)["Dataa(5)"];
        atteindre(histoire);
        histoire.hauteur = Positif((*this)["Lib(7)"].haut - histoire.haut);
    }

    // The CD panel: back part, spines, front part.
    void disque(const Emplacement &f)
    {
        const QSize conception = taille("VCD"), dos = taille("cacheGauche"), tranche = taille("TitreVCD(1)");
        Emplacement &vcd = (*this)["VCD"];
        vcd.gauche = 120;
        vcd.largeur = Positif(f.largeur - 240 - (*this)["Dividi"].largeur);
        vcd.hauteur = vcd.largeur * conception.height() / conception.width();
        vcd.haut = (f.hauteur - vcd.hauteur) / 2;

        Emplacement &cache = (*this)["cacheGauche"];
        cache = {0, 0, vcd.hauteur * dos.width() / dos.height(), vcd.hauteur};
        // The spines' width first: the back texts keep clear of the spine.
        const qint64 largeurTranche = vcd.hauteur * tranche.width() / tranche.height();
        const qint64 B = cache.largeur, S = largeurTranche;

        Emplacement &realisateurs = (*this)["Dataa(8)"];
        realisateurs.largeur = Positif(B - 2 * realisateurs.gauche);
        Emplacement &genres = (*this)["Dataa(10)"];
        genres.gauche = B - S - genres.largeur;
        for (const char *nom : {"Lib(12)", "Comb(2)", "Lib(13)", "Dataa(11)", "Lib(11)"})
            (*this)[nom].gauche = genres.gauche;
        // The actors and the story keep their start under their captions and reach the
        // places the layout gives their ends.
        Emplacement &acteurs = (*this)["Comb(3)"];
        acteurs.largeur = Positif(genres.gauche - 30 - acteurs.gauche);
        Emplacement &annee = (*this)["Dataa(9)"];
        annee.gauche = B - S - 40 - annee.largeur;
        (*this)["Lib(14)"].gauche = annee.gauche;
        Emplacement &editeurLegende = (*this)["Lib(8)"];
        editeurLegende.haut = cache.hauteur - editeurLegende.hauteur;
        Emplacement &editeur = (*this)["Dataa(7)"];
        editeur.haut = editeurLegende.haut;
        editeur.largeur = Positif(B - S - editeur.gauche);
        Emplacement &histoire = (*this)["Dataa(6)"];
        histoire.largeur = Positif(B - S - histoire.gauche);
        histoire.hauteur = Positif(editeur.haut - histoire.haut);

        for (const char *nom : {"TitreVCD(0)", "TitreVCD(1)", "Shape4", "Shape1(0)"}) {
            Emplacement &e = (*this)[nom];
            e.hauteur = vcd.hauteur;
            e.largeur = largeurTranche;
        }
        (*this)["Shape1(0)"].gauche = B - largeurTranche;
        (*this)["TitreVCD(0)"].gauche = (*this)["Shape1(0)"].gauche;

        const Emplacement avant{B, 0, Positif(vcd.largeur - B), vcd.hauteur};
        for (const char *nom : {"CacheDroit", "droitVcd", "cercle"})
            (*this)[nom] = avant;
    }

    const EntreesDisposition &m_e;
    Emplacements &m_p;
    const CataloguePapier &m_c;
};

} // namespace

Emplacements DisposerImpression(const EntreesDisposition &entrees, Emplacements places,
                                const CataloguePapier &catalogue)
{
    Passe(entrees, places, catalogue).executer();
    return places;
}
