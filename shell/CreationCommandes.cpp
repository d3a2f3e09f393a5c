#include "CreationCommandes.h"

#include "Commandes.h"
#include "Libelles.h"
#include "Vb.h"

#include <QKeySequence>

namespace {

QString sansEsperluettes(const QString &t) { return DeclarationLibelles::SansEsperluettes(t); }

void raccourci(Commande *c, int touche)
{
    if (c)
        c->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(touche)));
}

Commande *separateur(Commandes &commandes, const QString &cle)
{
    return commandes.ajouter(cle, {}, -1, StyleCommande::Separateur);
}

Commande *marge(Commandes &commandes, const QString &cle, int blancs)
{
    Commande *c = commandes.ajouter(cle, QString(blancs, QLatin1Char(' ')));
    c->setEnabled(false);
    return c;
}

template <size_t N>
void famille(Commandes &commandes, const QString &prefixe, const std::array<QString, N> &legendes,
             const int (&icones)[N], const int *touches = nullptr, const QString &suffixe = {})
{
    for (size_t n = 0; n < N; ++n) {
        Commande *c = commandes.ajouter(prefixe + QString::number(n), legendes[n] + suffixe, icones[n]);
        c->setShowCaptionInToolbar(true);
        if (touches)
            raccourci(c, touches[n]);
    }
}

QStringList cles(const QString &prefixe, int premier, int dernier)
{
    QStringList l;
    for (int i = premier; i <= dernier; ++i)
        l << prefixe + QString::number(i);
    return l;
}

struct CouleurPalette {
    const char *hexa;
    const char *nom;
};

// The palette in bar order; the key's digits spell the colour value (red in the low byte).
constexpr CouleurPalette kPalette[] = {
    {"0", "Black"},
    {"3399", "Brown"},
    {"3333", "Olive Green"},
    {"3300", "Dark Green"},
    {"663300", "Dark Teal"},
    {"800000", "Dark Blue"},
    {"993333", "Indigo"},
    {"333333", "Gray - 80%"},
    {"80", "Dark Red"},
    {"66FF", "Orange"},
    {"8080", "Dark Yellow"},
    {"8000", "Green"},
    {"808000", "Teal"},
    {"FF0000", "Blue"},
    {"996666", "Blue-Gray"},
    {"808080", "Gray - 50%"},
    {"FF", "Red"},
    {"99FF", "Light Orange"},
    {"CC99", "Lime"},
    {"669933", "Sea Green"},
    {"CCCC33", "Aqua"},
    {"FF6633", "Light Blue"},
    {"800080", "Violet"},
    {"969696", "Gray - 40%"},
    {"FF00FF", "Pink"},
    {"CCFF", "Gold"},
    {"FFFF", "Yellow"},
    {"FF00", "Bright Green"},
    {"FFFF00", "Turquoise"},
    {"FFCC00", "Sky Blue"},
    {"663399", "Plum"},
    {"C0C0C0", "Gray - 25%"},
    {"CC99FF", "Rose"},
    {"99CCFF", "Tan"},
    {"99FFFF", "Light Yellow"},
    {"CCFFCC", "Light Green"},
    {"FFFFCC", "Light Turquoise"},
    {"FFCC99", "Pale Blue"},
    {"FF99CC", "Lavender"},
    {"FFFFFF", "White"},
};

} // namespace

namespace mMain {

void CreerBarreOutils(Commandes &commandes, const TableLibelles &lib)
{
    marge(commandes, QStringLiteral("ESPACE2"), 3);
    const int iconesA[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    famille(commandes, QStringLiteral("A:"), lib.LibMenuPrincipal(), iconesA);
    for (int i = 0; i < 3; ++i)
        separateur(commandes, QStringLiteral("Menu:%1").arg(i));

    const int iconesSM[5] = {8, 61, 10, 49, 9};
    const int touchesSM[5] = {Qt::Key_M, Qt::Key_D, Qt::Key_C, Qt::Key_W, Qt::Key_A};
    famille(commandes, QStringLiteral("SM:"), lib.LibCreations(), iconesSM, touchesSM);
    const int iconesPM[2] = {11, 12};
    const int touchesPM[2] = {Qt::Key_P, Qt::Key_B};
    famille(commandes, QStringLiteral("PM:"), lib.LibEchanges(), iconesPM, touchesPM);
    const std::array<QString, 2> editions = {lib[32], lib[33]};
    const int iconesED[2] = {4, 51};
    // Ctrl+E also belongs to "SAVE", which keeps it: printing stays on Ctrl+I ("PRINT").
    famille(commandes, QStringLiteral("ED:"), editions, iconesED);
    raccourci(commandes.commande(QStringLiteral("ED:1")), Qt::Key_Z);

    marge(commandes, QStringLiteral("T:-1"), 5);
    const int iconesT[5] = {21, 22, 23, 24, 25};
    const int touchesT[5] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6};
    famille(commandes, QStringLiteral("T:"), lib.LibTris(), iconesT, touchesT, QStringLiteral(" "));

    marge(commandes, QStringLiteral("S:-1"), 5);
    const auto listes = lib.LibListes();
    const std::array<QString, 6> statistiques = {listes[0], listes[1], listes[2], listes[3], listes[4], listes[5]};
    const int iconesS[6] = {22, 23, 35, 24, 25, 36};
    famille(commandes, QStringLiteral("S:"), statistiques, iconesS);

    marge(commandes, QStringLiteral("C:-1"), 12);
    const int iconesC[7] = {37, 38, 39, 40, 41, 42, 43};
    famille(commandes, QStringLiteral("C:"), lib.LibScanner(), iconesC);

    marge(commandes, QStringLiteral("I:-1"), 15);
    const int iconesI[5] = {44, 45, 46, 47, 48};
    famille(commandes, QStringLiteral("I:"), lib.LibImpression(), iconesI);
    commandes.ajouter(QStringLiteral("GENERWEB"), lib[52], 58)->setShowCaptionInToolbar(true);
    commandes.ajouter(QStringLiteral("INTERFACEWEB2"), lib[51], 59)->setShowCaptionInToolbar(true);

    marge(commandes, QStringLiteral("P:-1"), 15);
    const int iconesP[5] = {27, 28, 29, 30, 31};
    famille(commandes, QStringLiteral("P:"), lib.LibPrets(), iconesP);
    for (int i = 1; i <= 4; ++i)
        commandes.commande(QStringLiteral("P:%1").arg(i))->setEnabled(false);

    marge(commandes, QStringLiteral("M:-1"), 15);
    const int iconesM[3] = {32, 33, 34};
    famille(commandes, QStringLiteral("M:"), lib.LibMoviecovers(), iconesM);
    commandes.commande(QStringLiteral("M:0"))->setEnabled(false);

    commandes.creerBarre(QStringLiteral("A:1"), {},
                         {QStringLiteral("SM:0"), QStringLiteral("SM:1"), QStringLiteral("Menu:1"),
                          QStringLiteral("SM:2"), QStringLiteral("SM:3"), QStringLiteral("SM:4")});
    commandes.creerBarre(QStringLiteral("A:2"), {}, {QStringLiteral("PM:0"), QStringLiteral("PM:1")});
    commandes.creerBarre(QStringLiteral("MENU"), QStringLiteral("Menu"),
                         {QStringLiteral("ESPACE2"), QStringLiteral("A:0"), QStringLiteral("Menu:0"),
                          QStringLiteral("A:1"), QStringLiteral("Menu:1"), QStringLiteral("A:2"), QStringLiteral("A:3"),
                          QStringLiteral("A:4"), QStringLiteral("A:5"), QStringLiteral("A:6"), QStringLiteral("Menu:2"),
                          QStringLiteral("A:7")});
    commandes.creerBarre(QStringLiteral("A:4"), {}, {QStringLiteral("ED:0"), QStringLiteral("ED:1")});
    commandes.creerBarre(QStringLiteral("MENUTRI1"), QStringLiteral("MenuTri1"),
                         QStringList{QStringLiteral("T:-1")} + cles(QStringLiteral("T:"), 0, 4));
    commandes.creerBarre(QStringLiteral("MENUSTAT"), QStringLiteral("MenuStat"),
                         QStringList{QStringLiteral("S:-1")} + cles(QStringLiteral("S:"), 0, 5));
    commandes.creerBarre(QStringLiteral("MENUSCAN"), QStringLiteral("MenuScan"),
                         QStringList{QStringLiteral("C:-1")} + cles(QStringLiteral("C:"), 0, 6));
    commandes.creerBarre(QStringLiteral("MENUIMP"), QStringLiteral("MENUIMP"),
                         {QStringLiteral("I:-1"), QStringLiteral("I:2"), QStringLiteral("I:0"), QStringLiteral("I:3"),
                          QStringLiteral("I:4"), QStringLiteral("I:1"), QStringLiteral("INTERFACEWEB2"),
                          QStringLiteral("GENERWEB")});
    commandes.creerBarre(QStringLiteral("MENUPRET"), QStringLiteral("MENUPRET"),
                         QStringList{QStringLiteral("P:-1")} + cles(QStringLiteral("P:"), 0, 4));
    commandes.creerBarre(QStringLiteral("MENUMOVIECOVERS"), QStringLiteral("MENUMOVIECOVERS"),
                         QStringList{QStringLiteral("M:-1")} + cles(QStringLiteral("M:"), 0, 2));
    for (const char *cle : {"A:1", "A:2", "A:4"})
        commandes.attacherDeroulante(QLatin1String(cle), QLatin1String(cle));
}

void AjouterCouleurAuto(Commandes &commandes, const QString &nom, qint64 couleur, const QString &infobulle,
                        const QString &legende)
{
    Commande *c = commandes.ajouter(QStringLiteral("FORECOLOUR:") + nom, legende, -1, StyleCommande::Coche, infobulle);
    c->setColourValue(couleur);
}

void AjouterCouleur(Commandes &commandes, const QString &nom, qint64 couleur, const QString &infobulle,
                    const QString &legende)
{
    Commande *c = commandes.ajouter(QStringLiteral("FORECOLOUR:") + nom, legende, -1, StyleCommande::Option, infobulle);
    c->setColourValue(couleur);
}

void CreerBarreCouleurs(Commandes &commandes, const QString &cleBarre, const TableLibelles &lib,
                        const QString &styleMenu)
{
    const bool money = styleMenu == QLatin1String("STYLE:Money");
    AjouterCouleurAuto(commandes, QStringLiteral("AUTOMATIC"), money ? 0xFFFFFF : 0, QStringLiteral("Automatic Colour"),
                       lib[18]);
    QStringList barre = {QStringLiteral("FORECOLOUR:AUTOMATIC"), QStringLiteral("FORECOLOUR:SEPARATOR:1")};
    separateur(commandes, QStringLiteral("FORECOLOUR:SEPARATOR:1"));
    for (const CouleurPalette &p : kPalette) {
        const QString nom = QStringLiteral("&H") + QLatin1String(p.hexa);
        AjouterCouleur(commandes, nom, QString::fromLatin1(p.hexa).toLongLong(nullptr, 16), QLatin1String(p.nom), {});
        barre << QStringLiteral("FORECOLOUR:") + nom;
    }
    separateur(commandes, QStringLiteral("FORECOLOUR:SEPARATOR:2"));
    commandes.ajouter(QStringLiteral("FORECOLOUR:CUSTOM"), lib[22], -1, StyleCommande::Coche);
    barre << QStringLiteral("FORECOLOUR:SEPARATOR:2") << QStringLiteral("FORECOLOUR:CUSTOM");
    commandes.creerBarre(cleBarre, {}, barre);
    commandes.attacherDeroulante(cleBarre, cleBarre);
}

void CreerMenus(Commandes &commandes, const TableLibelles &lib, const ListesApparence &listes, const QString &styleMenu)
{
    marge(commandes, QStringLiteral("ESPACE"), 3);
    const char *const titres[] = {"FILE", "ACTIONS", "OPTIONS", "HELP"};
    const int labelsTitres[] = {21, 11, 25, 24};
    for (int i = 0; i < 4; ++i)
        commandes.ajouter(QLatin1String(titres[i]), lib[labelsTitres[i]])->setShowCaptionInToolbar(true);

    struct Entree {
        const char *cle;
        int label;
        int icone;
        int touche;
        bool infobulle;
    };
    const Entree fichier[] = {
        {"NEW", 0, 60, Qt::Key_N, true},  {"OPEN", 1, 18, Qt::Key_O, true}, {"SAVE", 2, 17, Qt::Key_E, true},
        {"PRINT", 3, 4, Qt::Key_I, true}, {"PAGESETUP", 5, -1, 0, true},    {"EXIT", 6, 19, Qt::Key_X, true},
    };
    for (const Entree &e : fichier) {
        Commande *c = commandes.ajouter(QLatin1String(e.cle), lib[e.label], e.icone, StyleCommande::Normal,
                                        e.infobulle ? sansEsperluettes(lib[e.label]) : QString());
        if (e.touche)
            raccourci(c, e.touche);
    }
    for (const char *s : {"TOOLS:FILE:SEPARATOR", "TOOLS:PRINT:SEPARATOR", "EMAIL:SEPARATOR:1", "EMAIL:SEPARATOR:2",
                          "EMAIL:SEPARATOR:3", "HELP:SEPARATOR", "FMT:FONT:SEPARATOR"})
        separateur(commandes, QLatin1String(s));

    commandes.ajouter(QStringLiteral("LESTRIS"), lib[4]);
    commandes.ajouter(QStringLiteral("ACTIONSMAIL"), lib[8], 16);
    raccourci(commandes.ajouter(QStringLiteral("STATS"), lib[7], 3), Qt::Key_T);
    Commande *playlist = commandes.ajouter(QStringLiteral("Playlist"), lib[54], 62);
    playlist->setShowCaptionInToolbar(true);
    raccourci(playlist, Qt::Key_L);
    commandes.ajouter(QStringLiteral("VERSIONS"), lib[329]);
    commandes.ajouter(QStringLiteral("PARAM"), lib[26]);
    commandes.ajouter(QStringLiteral("STYLE"), lib[17]);
    commandes.ajouter(QStringLiteral("SKINS"), lib[30]);
    commandes.ajouter(QStringLiteral("FOND"), lib[31]);
    commandes.ajouter(QStringLiteral("ONGLET"), lib[34])->setShowCaptionInToolbar(true);
    commandes.ajouter(QStringLiteral("TOOLBARS"), QStringLiteral("&Toolbars"));
    for (const auto &[cle, label] : {std::pair{"STANDARD", 14}, std::pair{"STATUSBAR", 13}}) {
        Commande *c = commandes.ajouter(QLatin1String(cle), lib[label], -1, StyleCommande::Coche);
        c->setChecked(true);
    }
    Commande *aide = commandes.ajouter(QStringLiteral("HELPTOPICS"), lib.LibMenuPrincipal()[7], 14);
    aide->setToolTip(sansEsperluettes(aide->Caption()));
    raccourci(aide, Qt::Key_F1);
    commandes.ajouter(QStringLiteral("AUTEUR"), lib[12], 13, StyleCommande::Normal, sansEsperluettes(lib[12]));
    commandes.ajouter(QStringLiteral("HELP:ABOUT"), lib[20]);
    commandes.ajouter(QStringLiteral("FONT"), lib[27], 15, StyleCommande::Normal, sansEsperluettes(lib[27]));
    commandes.ajouter(QStringLiteral("COLOUR"), lib[23], 20, StyleCommande::Couleur, sansEsperluettes(lib[23]));
    const std::pair<const char *, const char *> styles[] = {{"STYLE:OfficeXP", "OfficeXP"},
                                                            {"STYLE:Office2003", "Office2003"},
                                                            {"STYLE:Money", "Ms Money"},
                                                            {"STYLE:System", "System"}};
    for (const auto &[cle, legende] : styles)
        commandes.ajouter(QLatin1String(cle), QLatin1String(legende), -1, StyleCommande::Option,
                          QLatin1String(legende));

    for (const char *cle :
         {"ACTIONSPOPUPPHOTOFILM", "ACTIONSPOPUPPHOTOGALERIE", "ACTIONSPOPUPPHOTOARTISTE",
          "ACTIONSPOPUPPHOTOGALERIEARTISTE", "ACTIONSPOPUP1", "ACTIONSPOPUP2", "ACTIONSPOPUP3", "ACTIONSPOPUP4"})
        commandes.ajouter(QLatin1String(cle), lib[62]);
    for (const char *cle : {"MODIFPHOTO", "MODIFPHOTOGAL", "MODIFPHOTOARTISTE", "MODIFPHOTOGALARTISTE"})
        commandes.ajouter(QLatin1String(cle), lib[35], 52);
    for (const char *cle : {"SUPPRPHOTO", "SUPPRPHOTOGAL", "SUPPRPHOTOARTISTE", "SUPPRPHOTOGALARTISTE"})
        commandes.ajouter(QLatin1String(cle), lib[36], 53);
    for (const char *cle : {"VISUPHOTO", "VISUPHOTOGAL", "VISUPHOTOARTISTE", "VISUPHOTOGALARTISTE"})
        commandes.ajouter(QLatin1String(cle), lib[37], 54);
    for (const char *cle : {"AJOUTPHOTOGAL", "AJOUTPHOTOGALARTISTE"})
        commandes.ajouter(QLatin1String(cle), lib[38], 55);
    for (const char *cle : {"MODIF1", "MODIF2"})
        commandes.ajouter(QLatin1String(cle), lib[39], 56);
    for (const char *cle : {"SUPPR1", "SUPPR2"})
        commandes.ajouter(QLatin1String(cle), lib[40], 57);
    commandes.ajouter(QStringLiteral("FICHEFILM"), lib[48], 58);
    commandes.ajouter(QStringLiteral("AJOUTPLAY"), lib[55], 63);
    for (const char *cle : {"SUPPPLAY", "SUPPPLAY2"})
        commandes.ajouter(QLatin1String(cle), lib[56], 64);
    commandes.ajouter(QStringLiteral("PLEINECRAN"), lib[64], 64);

    // Look commands: the number part carries its leading blank, except for the languages.
    QStringList skins, fonds, onglets, modeles, versions;
    for (int i = 0; i <= listes.MaxSkin; ++i) {
        const QString cle = QStringLiteral("Skins:") + Str(i);
        commandes.ajouter(cle, QStringLiteral("Style N° %1").arg(i + 1, 2, 10, QLatin1Char('0')), -1,
                          StyleCommande::Option, QStringLiteral("Cadre") + Str(i));
        skins << cle;
    }
    for (int i = 0; i <= listes.MaxFond; ++i) {
        const QString cle = QStringLiteral("Fonds:") + Str(i);
        commandes.ajouter(cle, listes.NomsFonds.value(i), -1, StyleCommande::Option, QStringLiteral("Fond") + Str(i));
        fonds << cle;
    }
    for (int i = 0; i <= listes.MaxOnglet; ++i) {
        const QString cle = QStringLiteral("Onglet:") + Str(i);
        commandes.ajouter(cle, listes.NomsOnglets.value(i), -1, StyleCommande::Option,
                          QStringLiteral("Onglet") + Str(i));
        onglets << cle;
    }
    for (int i = 0; i < listes.ModelesWeb.size(); ++i) {
        const QString cle = QStringLiteral("INTERFACEWEB:") + Str(i);
        commandes.ajouter(cle, listes.ModelesWeb[i], -1, StyleCommande::Option, listes.ModelesWeb[i]);
        modeles << cle;
    }
    for (int i = 0; i < listes.Langues.size(); ++i) {
        const QString cle = QStringLiteral("VERSION:%1").arg(i + 1);
        commandes.ajouter(cle, listes.Langues[i], -1, StyleCommande::Option);
        versions << cle;
    }

    CreerBarreCouleurs(commandes, QStringLiteral("COLOUR"), lib, styleMenu);

    auto barre = [&commandes](const char *cle, const char *titre, const QStringList &contenu,
                              const char *deroulanteDe = nullptr) {
        commandes.creerBarre(QLatin1String(cle), titre ? QLatin1String(titre) : QString(), contenu);
        if (deroulanteDe)
            commandes.attacherDeroulante(QLatin1String(deroulanteDe), QLatin1String(cle));
    };
    auto l = [](std::initializer_list<const char *> cles) {
        QStringList r;
        for (const char *c : cles)
            r << QLatin1String(c);
        return r;
    };
    barre("MENU2", "Menu", l({"ESPACE", "FILE", "ACTIONS", "OPTIONS", "HELP"}));
    barre("FILEMENU", nullptr,
          l({"NEW", "OPEN", "SAVE", "TOOLS:FILE:SEPARATOR", "PRINT", "PAGESETUP", "TOOLS:PRINT:SEPARATOR", "EXIT"}),
          "FILE");
    barre("ACTIONS", nullptr,
          l({"LESTRIS", "EMAIL:SEPARATOR:2", "A:1", "A:2", "A:5", "A:6", "EMAIL:SEPARATOR:3", "ACTIONSMAIL", "ED:1"}),
          "ACTIONS");
    barre("ACTIONSPOPUPPHOTOFILM", nullptr, l({"MODIFPHOTO", "SUPPRPHOTO", "EMAIL:SEPARATOR:1", "VISUPHOTO"}),
          "ACTIONSPOPUPPHOTOFILM");
    barre("ACTIONSPOPUPPHOTOGALERIE", nullptr,
          l({"AJOUTPHOTOGAL", "MODIFPHOTOGAL", "SUPPRPHOTOGAL", "EMAIL:SEPARATOR:2", "VISUPHOTOGAL"}),
          "ACTIONSPOPUPPHOTOGALERIE");
    barre("ACTIONSPOPUPPHOTOARTISTE", nullptr,
          l({"MODIFPHOTOARTISTE", "SUPPRPHOTOARTISTE", "EMAIL:SEPARATOR:1", "VISUPHOTOARTISTE"}),
          "ACTIONSPOPUPPHOTOARTISTE");
    barre("ACTIONSPOPUPPHOTOGALERIEARTISTE", nullptr,
          l({"AJOUTPHOTOGALARTISTE", "MODIFPHOTOGALARTISTE", "SUPPRPHOTOGALARTISTE", "EMAIL:SEPARATOR:2",
             "VISUPHOTOGALARTISTE"}),
          "ACTIONSPOPUPPHOTOGALERIEARTISTE");
    barre("ACTIONSPOPUP1", nullptr, l({"MODIF1", "SUPPR1", "EMAIL:SEPARATOR:2", "FICHEFILM", "AJOUTPLAY", "SUPPPLAY"}),
          "ACTIONSPOPUP1");
    barre("ACTIONSPOPUP2", nullptr, l({"MODIF2", "SUPPR2", "EMAIL:SEPARATOR:2", "FICHEFILM", "AJOUTPLAY", "SUPPPLAY"}),
          "ACTIONSPOPUP2");
    barre("ACTIONSPOPUP3", nullptr, l({"SUPPPLAY2"}), "ACTIONSPOPUP3");
    barre("ACTIONSPOPUP4", nullptr, l({"PLEINECRAN"}), "ACTIONSPOPUP4");
    barre("LESTRIS", nullptr, cles(QStringLiteral("T:"), 0, 4), "LESTRIS");
    // Every language file gets its command on the drop-down.
    barre("VERSIONS", nullptr, versions, "VERSIONS");
    barre("OPTIONS", nullptr, l({"STATS", "Playlist", "EMAIL:SEPARATOR:2", "VERSIONS", "PARAM", "TOOLBARS"}),
          "OPTIONS");
    barre("STYLE", "Menu", l({"STYLE:OfficeXP", "STYLE:Office2003", "STYLE:Money", "STYLE:System"}), "STYLE");
    barre("SKINS", "Menu", skins, "SKINS");
    barre("FOND", "Menu", fonds, "FOND");
    barre("ONGLET", "Menu", onglets, "ONGLET");
    barre("INTERFACEWEB2", "Menu", modeles, "INTERFACEWEB2");
    barre("PARAM", "Menu", l({"STYLE", "SKINS", "FOND", "ONGLET", "FMT:FONT:SEPARATOR", "FONT", "COLOUR"}), "PARAM");
    barre("TOOLBARS", nullptr, l({"STANDARD", "STATUSBAR"}), "TOOLBARS");
    barre("HELPMENU", nullptr, l({"HELPTOPICS", "AUTEUR", "HELP:SEPARATOR", "HELP:ABOUT"}), "HELP");
}

} // namespace mMain
