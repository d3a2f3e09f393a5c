# Precompiled headers. Qt's headers are most of what each file costs to compile: they are
# parsed once per group of targets built with the same flags, and the other targets of the
# group reuse that parse. A target that reuses them must define every macro their builder did
# (QT_NETWORK_LIB...), else the compiler refuses them (-Winvalid-pch says so).
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to build without them.

# Qt Core and Gui, for the targets without widgets.
set(CINELARIX_ENTETES_COEUR
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QImage>
  <QList> <QMap> <QObject> <QPointer> <QRegularExpression> <QSaveFile> <QSet> <QString>
  <QStringList> <QTemporaryDir> <QTimer> <QUrl> <QVariant>
  <algorithm> <array> <functional> <map> <memory> <optional> <vector>)

# The widgets most pages use.
set(CINELARIX_ENTETES_FENETRES ${CINELARIX_ENTETES_COEUR}
  <QAbstractButton> <QAction> <QApplication> <QCheckBox> <QComboBox> <QFrame> <QHeaderView>
  <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMouseEvent> <QPainter> <QPixmap> <QPlainTextEdit>
  <QProgressBar> <QScrollArea> <QScrollBar> <QStyle> <QTreeView> <QWidget>)

# What every test program adds.
set(CINELARIX_ENTETES_TESTS <QSignalSpy> <QTest>)

# The libraries whose users build with widgets.
set(CINELARIX_BIBLIOTHEQUES_FENETRES
  cinelarix_shell cinelarix_catalogue cinelarix_entry cinelarix_printing cinelarix_tools pavonet Qt6::Widgets)

# cinelarix_avec_fenetres(<variable> <libraries>...): sets <variable> to TRUE when one of the
# libraries brings the widgets.
function(cinelarix_avec_fenetres variable)
  set(fenetres FALSE)
  foreach(bibliotheque IN LISTS ARGN)
    if(bibliotheque IN_LIST CINELARIX_BIBLIOTHEQUES_FENETRES OR bibliotheque STREQUAL "Qt6::UiTools")
      set(fenetres TRUE)
    endif()
  endforeach()
  set(${variable} ${fenetres} PARENT_SCOPE)
endfunction()

# cinelarix_reprendre_entetes(<target>): <target>, built with the library flags, reuses the
# precompiled headers of cinelarix_shell or cinelarix_platform, whichever it links with all
# its Qt modules; otherwise it keeps none.
function(cinelarix_reprendre_entetes cible)
  get_target_property(bibliotheques ${cible} LINK_LIBRARIES)
  set(source)
  foreach(bibliotheque IN LISTS bibliotheques)
    if(bibliotheque MATCHES "^cinelarix_(shell|catalogue|entry|printing|tools)$")
      set(source cinelarix_shell)
      break()
    elseif(bibliotheque MATCHES "^cinelarix_(platform|generateur|test_support)$")
      set(source cinelarix_platform)
    endif()
  endforeach()
  if(source)
    target_precompile_headers(${cible} REUSE_FROM ${source})
    # Programs keep their Qt classes in their sources, which include their moc output: the
    # generated file left is empty and would load the headers for nothing.
    get_target_property(type ${cible} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${cible}_autogen/mocs_compilation.cpp
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
endfunction()

# cinelarix_reprendre_entetes_du_dossier(): the same for every program and static library
# the calling folder defines.
function(cinelarix_reprendre_entetes_du_dossier)
  get_directory_property(cibles BUILDSYSTEM_TARGETS)
  foreach(cible IN LISTS cibles)
    get_target_property(type ${cible} TYPE)
    if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
      cinelarix_reprendre_entetes(${cible})
    endif()
  endforeach()
endfunction()
