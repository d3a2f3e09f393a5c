#pragma once

#include "FenetreHabillee.h"

class BoutonRuban;
class Programme;
class QLabel;

// The About box: the logo, the title with its slogan, and a link to the web site.
class FrmAP : public FenetreHabillee {
    Q_OBJECT
public:
    explicit FrmAP(Programme &programme, QWidget *parent = nullptr);

    BoutonRuban *Ss() const { return m_lien; }
    QString adresse() const { return m_adresse; }
    // The address the link opens: the one given when it is an http or https address
    // with a host, else the program's own site.
    static QString AdresseSite(const QString &texte);

private:
    QString m_adresse;
    BoutonRuban *m_lien;
};
