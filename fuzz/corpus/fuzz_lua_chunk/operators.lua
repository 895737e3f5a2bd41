local p = CProduct()
return pcall(function() return 1 * p end), pcall(function() return 'x' .. p end), pcall(function() return p + p end)
