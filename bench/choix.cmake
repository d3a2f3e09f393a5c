# The film card's edits: the multiple chooser on the actors and one keystroke's write.
add_executable(cinelarix-bench-choix ${CMAKE_CURRENT_LIST_DIR}/bench_choix.cpp)
target_link_libraries(cinelarix-bench-choix PRIVATE cinelarix_generateur cinelarix_catalogue benchmark::benchmark)
