#pragma once

class Page;
class Programme;
class QWidget;

// The fifteen pages by their number in the main window (there is no page 1).
Page *FabriquerPage(int numero, Programme &programme, QWidget *parent);
