local d = CProduct():getStructDes()
for id, f in pairs({}) do end
local names = {}
local s = d.m_strName .. d.m_nId
return s, pcall(function() d.m_nId = 7 end), getmetatable(d), debug.getmetatable(CProduct())
