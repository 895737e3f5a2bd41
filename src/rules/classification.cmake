ttbase_add_part(rules_classification
  code_tests.cpp
  stock_type.cpp
  stock_type_query.cpp
  stock_type_table.cpp
  stock_type_names.cpp
  stock_groups.cpp)
