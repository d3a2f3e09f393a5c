# The reference-base page's batch export into a large catalogue.
add_executable(cinelarix-bench-saisieauto ${CMAKE_CURRENT_LIST_DIR}/bench_saisieauto.cpp)
target_compile_definitions(cinelarix-bench-saisieauto PRIVATE CINELARIX_PARTAGE_BUILD="${CINELARIX_PARTAGE_BUILD}")
target_link_libraries(cinelarix-bench-saisieauto PRIVATE cinelarix_generateur cinelarix_entry benchmark::benchmark)
