local chunk = string.dump(function() return 1 end)
return loadstring(chunk), load(function() local c = chunk chunk = nil return c end), pcall(dofile, '/dev/null')
