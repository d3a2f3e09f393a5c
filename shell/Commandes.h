#pragma once

#include <QAction>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QMenu;
class QActionGroup;

enum class StyleCommande { Normal = 0, Separateur = 1, Couleur = 2, Coche = 4, Option = 5 };

// One command of the program: menu item, toolbar button, pop-up item or drop-down.
// One object per key, shared by every bar and menu that shows it.
class Commande : public QAction {
    Q_OBJECT
public:
    Commande(const QString &cle, QObject *parent);

    QString Key() const { return m_cle; }
    StyleCommande Style() const { return m_style; }
    void setStyle(StyleCommande style);
    // Position in the icon list; -1 for none.
    int IconIndex() const { return m_icone; }
    void setIconIndex(int index);
    // The caption with its access-key marker "&".
    QString Caption() const { return text(); }
    void setCaption(const QString &legende) { setText(legende); }
    bool ShowCaptionInToolbar() const { return m_legendeSurBarre; }
    void setShowCaptionInToolbar(bool oui) { m_legendeSurBarre = oui; }
    // Windows colour value (red in the low byte) of the text-colour commands; -1 for none.
    qint64 ColourValue() const { return m_couleur; }
    void setColourValue(qint64 valeur);
    // Key of the bar that drops down from this command; empty for none.
    QString BarreDeroulante() const { return m_deroulante; }
    void setBarreDeroulante(const QString &cle) { m_deroulante = cle; }

private:
    QString m_cle;
    StyleCommande m_style = StyleCommande::Normal;
    int m_icone = -1;
    bool m_legendeSurBarre = false;
    qint64 m_couleur = -1;
    QString m_deroulante;
};

// A bar: an ordered list of commands, shown by a command bar control, opened as a
// drop-down or shown as a pop-up menu.
struct Barre {
    QString cle;
    QString titre;
    QStringList commandes;
};

// The one collection of commands and bars that every command bar of the main window
// shares. Keys are found without regard to case.
class Commandes : public QObject {
    Q_OBJECT
public:
    explicit Commandes(QObject *parent = nullptr);
    ~Commandes() override;

    Commande *ajouter(const QString &cle, const QString &legende = {}, int icone = -1,
                      StyleCommande style = StyleCommande::Normal, const QString &infobulle = {});
    Commande *commande(const QString &cle) const;
    QList<Commande *> toutes() const { return m_ordre; }

    // Keys that name no command are left off the bar.
    void creerBarre(const QString &cle, const QString &titre, const QStringList &commandes);
    const Barre *barre(const QString &cle) const;
    // The bar as a menu, made once and shared (drop-downs and pop-ups).
    QMenu *menu(const QString &cleBarre);
    // Attaches bar cleBarre as the drop-down of the command of key cleCommande.
    void attacherDeroulante(const QString &cleCommande, const QString &cleBarre);

    // Where the icon pictures are taken from; called again when the icon size matters.
    static QIcon Icone(int index);

signals:
    // A command was chosen, by a click or its shortcut.
    void declenchee(Commande *commande);

private:
    QHash<QString, Commande *> m_parCle; // lower-case key
    QList<Commande *> m_ordre;
    std::vector<Barre> m_barres;
    QHash<QString, QPointer<QMenu>> m_menus;
    QHash<QString, QActionGroup *> m_groupes;
};
