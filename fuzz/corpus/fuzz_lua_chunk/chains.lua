local a = {} for i = 1, 100 do a[i] = CProduct() a[i]:setData(1, tostring(i)) if i > 1 then a[i]:setData(12, a[i-1]) end end
collectgarbage() return a[100]:getIData(12):getString(1), #tostring(a[100]:toString())
