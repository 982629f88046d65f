-- HTTP fetches: Util.loadAssetAsync hands the body to a function once the fetch ends; a failed
-- fetch (an HTTP error, a cut or oversized body, a time-out) hands an empty text, and the log says
-- why. file:// addresses work too.
local Http = {}

function Http.Run(done, address)
  Util.loadAssetAsync(address, function(body)
    if body == nil or #body == 0 then
      Debug.LogWarning("howto http: nothing from " .. address)
    else
      Debug.Log("howto http: " .. #body .. " bytes")
    end
    done()
  end)
end

return Http
