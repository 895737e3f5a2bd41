local ok, e = pcall(function() local p = CProduct() p:setData(1, 2) end)
local e2 = TTError(3, 'm') local ev = TTErrorVec() ev:push_back(e2)
return ok, e, ev:at(0):errorMsg(), pcall(ev.at, ev, 5), pcall(TTError, 'x')
