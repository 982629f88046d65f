-- The functions the frame calls on the game-server connection (docs/LuaNetwork.md).
-- The sample game has no game server: it connects nowhere and only reports what arrives.

Network = {}

-- The Lua state runs: a game would connect here (net:SendConnect()).
function Network.Start()
  Debug.Log("Network: ready")
end

-- The game manager is going away.
function Network.Unload()
  Debug.Log("Network: unloaded")
end

-- A status (101 connected, 102 read failure, 103 closed, 104 connect failure) or a message id, with
-- its buffer.
function Network.OnSocket(code, buffer)
  Debug.Log("Network: event " .. tostring(code))
end

-- A message was sent without a connection.
function Network.SendMessageError(reason)
  Debug.LogWarning("Network: a message was sent without a connection (" .. tostring(reason) .. ")")
end

return Network
