local p = CProduct() p:setData(1, 'P1') p:setData(10, true)
local q = CProduct() p:setData(12, q) q:setData(1, 'Q')
local v = IDataVec() v:push_back(p) v:push_back(q)
return p:toString(), p:toBson():jsonString(), v:at(1):getKey(), p:getIData(12):getString(1)
