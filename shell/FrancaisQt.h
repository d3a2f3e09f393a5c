#pragma once

#include <QIdentityProxyModel>
#include <QTranslator>

class QApplication;

// The few words of Qt's own dialogs that Debian's French translation of Qt lacks (the
// file chooser's "Folder", the printer dialog's two-sided printing), said in French.
class TraductionsManquantes : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;
    QString translate(const char *contexte, const char *source, const char *precision = nullptr,
                      int nombre = -1) const override;
    bool isEmpty() const override { return false; }
};

// The file chooser's list shows sizes and dates in the desktop's own language, whatever the
// program's: this puts them in French, the rest of the list as Qt shows it.
class TaillesEtDatesFrancaises : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

namespace mMain {

// Installs both for every file chooser Qt shows (the missing words are asked of the
// translators installed last, so this goes after Qt's own translation).
void CompleterFrancaisQt(QApplication &application);

} // namespace mMain
