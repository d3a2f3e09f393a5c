# The HTML catalogue of a large catalogue.
add_executable(cinelarix-bench-pageweb ${CMAKE_CURRENT_LIST_DIR}/bench_pageweb.cpp)
target_compile_definitions(cinelarix-bench-pageweb PRIVATE CINELARIX_PARTAGE_BUILD="${CINELARIX_PARTAGE_BUILD}")
target_link_libraries(cinelarix-bench-pageweb PRIVATE cinelarix_generateur cinelarix_printing benchmark::benchmark)
