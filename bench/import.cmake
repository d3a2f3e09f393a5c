# Importing films of the zone-1 reference base into a large catalogue.
add_executable(cinelarix-bench-import ${CMAKE_CURRENT_LIST_DIR}/bench_import.cpp)
target_compile_definitions(cinelarix-bench-import PRIVATE CINELARIX_PARTAGE_BUILD="${CINELARIX_PARTAGE_BUILD}")
target_link_libraries(cinelarix-bench-import PRIVATE cinelarix_generateur cinelarix_entry benchmark::benchmark)
