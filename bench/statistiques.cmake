# The statistics reports at 100,000 films, beside the bare GROUP BY query each one needs.
add_executable(cinelarix-bench-statistiques ${CMAKE_CURRENT_LIST_DIR}/bench_statistiques.cpp)
target_link_libraries(cinelarix-bench-statistiques PRIVATE cinelarix_generateur cinelarix_tools benchmark::benchmark)
