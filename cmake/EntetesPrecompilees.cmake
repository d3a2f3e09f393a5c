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

# cinelarix_lie_a(<variable> <library> <target>): sets <variable> to TRUE when <library> is
# <target> or links it, directly or through other libraries.
function(cinelarix_lie_a variable bibliotheque cible)
  set(lie FALSE)
  string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" bibliotheque "${bibliotheque}")
  if(bibliotheque STREQUAL cible)
    set(lie TRUE)
  elseif(TARGET ${bibliotheque} AND NOT bibliotheque MATCHES "::")
    get_target_property(liees ${bibliotheque} INTERFACE_LINK_LIBRARIES)
    foreach(liee IN LISTS liees)
      if(liee)
        cinelarix_lie_a(lie ${liee} ${cible})
        if(lie)
          break()
        endif()
      endif()
    endforeach()
  endif()
  set(${variable} ${lie} PARENT_SCOPE)
endfunction()

# cinelarix_niveau(<variable> <libraries>...): the group of a target that links the libraries:
# "pages" with cinelarix_shell (the widgets, the web engine and the other modules of the
# pages), "pavonet" with the picture button's widgets only, "coeur" with cinelarix_platform
# only, empty otherwise.
function(cinelarix_niveau variable)
  set(niveau)
  foreach(bibliotheque IN LISTS ARGN)
    cinelarix_lie_a(lie ${bibliotheque} cinelarix_shell)
    if(lie)
      set(niveau pages)
      break()
    endif()
    cinelarix_lie_a(lie ${bibliotheque} pavonet)
    if(lie)
      set(niveau pavonet)
    elseif(NOT niveau)
      cinelarix_lie_a(lie ${bibliotheque} cinelarix_platform)
      if(lie)
        set(niveau coeur)
      endif()
    endif()
  endforeach()
  set(${variable} ${niveau} PARENT_SCOPE)
endfunction()

# cinelarix_sans_entetes_pour_moc(<program>): a program keeps its Qt classes in its sources,
# which include their moc output: the generated file left is empty and would load the
# precompiled headers for nothing.
function(cinelarix_sans_entetes_pour_moc cible)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${cible}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# cinelarix_reprendre_entetes(<target>): <target>, built with the library flags, reuses the
# precompiled headers of cinelarix_shell or cinelarix_platform, whichever it links; otherwise
# it keeps none.
function(cinelarix_reprendre_entetes cible)
  get_target_property(bibliotheques ${cible} LINK_LIBRARIES)
  cinelarix_niveau(niveau ${bibliotheques})
  if(niveau STREQUAL "pages")
    target_precompile_headers(${cible} REUSE_FROM cinelarix_shell)
  elseif(niveau STREQUAL "coeur")
    target_precompile_headers(${cible} REUSE_FROM cinelarix_platform)
  else()
    return()
  endif()
  get_target_property(type ${cible} TYPE)
  if(type STREQUAL "EXECUTABLE")
    cinelarix_sans_entetes_pour_moc(${cible})
  endif()
endfunction()

# cinelarix_reprendre_entetes_du_dossier(): the same for every program and library
# the calling folder defines.
function(cinelarix_reprendre_entetes_du_dossier)
  get_directory_property(cibles BUILDSYSTEM_TARGETS)
  foreach(cible IN LISTS cibles)
    get_target_property(type ${cible} TYPE)
    if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY")
      cinelarix_reprendre_entetes(${cible})
    endif()
  endforeach()
endfunction()
