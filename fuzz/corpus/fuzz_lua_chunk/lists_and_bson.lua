local b = BSONObj('{"a": [1, 2, {"b": null}]}')
local iv = IntVec() iv:push_back(3) local sv = StringVec() sv:push_back('x')
local p = CProduct() p:setData(20, iv) p:setData(21, sv)
return b:jsonString(), b:objsize(), TTMath.round(2.345, 2), p:getVInt(20):size(), p:toBson() == p:toBson()
